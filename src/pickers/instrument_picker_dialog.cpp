/*
 * Shows the instrument list from names_, starting with no row chosen. Select or a double click
 * passes the current row to the free function MidiPatchGlobalChange, which writes it into every
 * pad, and the dialog accepts only when that succeeds. A zero-sized strip holds a text box and a
 * button that choose a row by its number, and a label that tracks the current row.
 */
#include "pickers/instrument_picker_dialog.h"

#include "base/text_values.h"
#include "components/widgets/dialog_controls.h"
#include "engine/gm_names.h"
#include "pickers/global_patch_change.h"
#include "pickers/picker_lists.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace oq {

InstrumentPickerDialog::InstrumentPickerDialog(Context& context, const GmNames& names,
                                               ProgramEvents& events, QWidget* parent)
    : QDialog(parent), context_(context), names_(names), events_(events) {
    setObjectName(QStringLiteral("frmSelectMidiInstrument"));
    setWindowTitle(tr("Select MIDI Instrument"));
    setModal(true);

    listMidiInstruments = new QListWidget(this);
    listMidiInstruments->setObjectName(QStringLiteral("listMidiInstruments"));
    listMidiInstruments->setMinimumSize(220, 330);
    cmdSelect = makeDialogButton(tr("Select"), QStringLiteral("cmdSelect"),
                                 tr("Give every pad this instrument"), this);
    // The default button, so Enter selects.
    cmdSelect->setDefault(true);
    const char* const texts[] = {QT_TR_NOOP("This will select a new"),
                                 QT_TR_NOOP("MIDI Instrument"), QT_TR_NOOP("for every note.")};
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listMidiInstruments, 1);
    // One label for each source text, giving three lines under the list, translated when they are
    // created.
    for (size_t i = 0; i < lblGlobalMidiPatch.size(); ++i) {
        lblGlobalMidiPatch[i] = new QLabel(tr(texts[i]), this);
        lblGlobalMidiPatch[i]->setObjectName(QStringLiteral("lblGlobalMidiPatch%1").arg(i));
        layout->addWidget(lblGlobalMidiPatch[i], 0, Qt::AlignHCenter);
    }
    layout->addWidget(cmdSelect, 0, Qt::AlignHCenter);
    layout->addWidget(buildListIndexControls());

    // The hidden label follows the current row, reading -1 when nothing is chosen.
    connect(listMidiInstruments, &QListWidget::currentRowChanged, this,
            [this](int row) { lblListIndex->setText(numberText(row)); });
    connect(listMidiInstruments, &QListWidget::itemDoubleClicked, this,
            &InstrumentPickerDialog::MidiPatchGlobalChange);
    connect(cmdSelect, &QPushButton::clicked, this, &InstrumentPickerDialog::MidiPatchGlobalChange);
    connect(cmdSetListIndex, &QPushButton::clicked, this,
            &InstrumentPickerDialog::cmdSetListIndexClick);

    fillList(listMidiInstruments, names_.LoadInstrumentList(true));
    // Opens with no row chosen, so Select does nothing until an instrument is picked.
    selectListPosition(listMidiInstruments, -1);
}

// A strip of no size: the controls stay in the tab order but take no room.
QWidget* InstrumentPickerDialog::buildListIndexControls() {
    auto* strip = new QWidget(this);
    strip->setFixedSize(0, 0);
    txtListIndexNumber = new QLineEdit(strip);
    txtListIndexNumber->setObjectName(QStringLiteral("txtListIndexNumber"));
    cmdSetListIndex =
        makeDialogButton(tr("Set Index"), QStringLiteral("cmdSetListIndex"), QString(), strip);
    lblListIndex = new QLabel(strip);
    lblListIndex->setObjectName(QStringLiteral("lblListIndex"));
    auto* row = new QHBoxLayout(strip);
    row->addWidget(new QLabel(tr("List Index"), strip));
    row->addWidget(txtListIndexNumber);
    row->addWidget(cmdSetListIndex);
    row->addWidget(lblListIndex);
    return strip;
}

void InstrumentPickerDialog::MidiPatchGlobalChange() {
    // currentRow is -1 when nothing is chosen; the change then gives false and the dialog stays
    // open.
    if (!oq::MidiPatchGlobalChange(context_, names_, events_, listMidiInstruments->currentRow()))
        return;
    accept();
}

// -1 clears the choice; a number the list does not have is refused and the choice stays.
void InstrumentPickerDialog::cmdSetListIndexClick() {
    const int position = lenientNumber(txtListIndexNumber->text());
    // Accepts -1 through count-1: with 128 rows, 127 chooses the last row, while 128 or -2 only
    // beeps and changes nothing.
    if (position < -1 || position >= listMidiInstruments->count()) {
        QApplication::beep();
        return;
    }
    selectListPosition(listMidiInstruments, position);
    // The label is also set here, in case the selection stood there already and sent no signal.
    lblListIndex->setText(numberText(position));
}

void InstrumentPickerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        // Centred on its screen's available area after the base showEvent has run.
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace oq
