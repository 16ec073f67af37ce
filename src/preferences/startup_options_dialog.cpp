/*
 * Builds and runs the start-up defaults dialog: seven spinners each paired with a label, with the
 * patch spinner tied both ways to the instrument list and the metronome note spinner to the drum
 * list. Every spinner change is copied into the dialog's own working values and shown in its
 * label. showValues fills all controls at once, from StartupOptions::load on opening and from a
 * default-made StartupValues on Reset. OK hands the working values to StartupOptions::accept and
 * closes only when that returns true.
 */
#include "preferences/startup_options_dialog.h"

#include "components/widgets/dialog_controls.h"
#include "engine/gm_names.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace oq {

namespace {

// A value as its label shows it: with a leading blank.
QString labelText(int value) {
    return QStringLiteral(" ") + QString::number(value);
}

QSpinBox* makeSpinner(const QString& name, const QString& tip, int maximum, QWidget* parent) {
    auto* spinner = new QSpinBox(parent);
    spinner->setObjectName(name);
    spinner->setToolTip(tip);
    // The minimum is always 0; callers set only the maximum, 15 for the channel and 127 for the
    // rest.
    spinner->setRange(0, maximum);
    return spinner;
}

QLabel* makeLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Sized for a blank and three digits, the widest text labelText gives for values up to 127, so
    // labels keep their width as values change.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral(" 000")));
    return label;
}

// A frame with its caption holding a spinner and its label side by side, and what else it holds
// below them.
QGroupBox* frame(const QString& caption, QSpinBox* spinner, QLabel* label, QWidget* parent) {
    // The group box's layout is always a QVBoxLayout; buildControls casts the patch and metronome
    // layouts to it and appends more widgets under the spinner row.
    auto* frame = new QGroupBox(caption, parent);
    auto* column = new QVBoxLayout(frame);
    auto* row = new QHBoxLayout;
    spinner->setParent(frame);
    label->setParent(frame);
    row->addWidget(spinner);
    row->addWidget(label, 1);
    column->addLayout(row);
    return frame;
}

}  // namespace

StartupOptionsDialog::StartupOptionsDialog(StartupOptions& options, const GmNames& names,
                                           QWidget* parent)
    : QDialog(parent), options_(options) {
    setObjectName(QStringLiteral("frmStartupOptions"));
    setWindowTitle(tr("Startup Defaults"));
    setModal(true);
    // Order matters: the controls must exist before follow connects them, and the connections must
    // be in place before showValues so that loading fills working_, the labels and both lists.
    buildControls(names);
    follow();
    showValues(options_.load());
}

void StartupOptionsDialog::buildControls(const GmNames& names) {
    spinMidiChannel =
        makeSpinner(QStringLiteral("spinMidiChannel"), tr("Select MIDI Channel"), 15, this);
    spinMidiBank = makeSpinner(QStringLiteral("spinMidiBank"), tr("Select MIDI Bank"), 127, this);
    spinMidiVelocity =
        makeSpinner(QStringLiteral("spinMidiVelocity"), tr("Select MIDI Velocity"), 127, this);
    spinMidiPatch = makeSpinner(QStringLiteral("spinMidiPatch"), QString(), 127, this);
    spinMidiMainVolume = makeSpinner(QStringLiteral("spinMidiMainVolume"), QString(), 127, this);
    spinMidiMetronome =
        makeSpinner(QStringLiteral("spinMidiMetronome"), tr("Select Metronome Sound"), 127, this);
    spinMetronomeVelocity = makeSpinner(QStringLiteral("spinMetronomeVelocity"),
                                        tr("Select Metronome Velocity"), 127, this);
    lblMidiChannel = makeLabel(QStringLiteral("lblMidiChannel"), this);
    lblMidiBank = makeLabel(QStringLiteral("lblMidiBank"), this);
    lblMidiVelocity = makeLabel(QStringLiteral("lblMidiVelocity"), this);
    lblMidiPatch = makeLabel(QStringLiteral("lblMidiPatch"), this);
    lblMidiMainVolume = makeLabel(QStringLiteral("lblMidiMainVolume"), this);
    lblMidiMetronome = makeLabel(QStringLiteral("lblMidiMetronome"), this);
    lblMetronomeVelocity = makeLabel(QStringLiteral("lblMetronomeVelocity"), this);

    listMidiInstruments = new QListWidget(this);
    listMidiInstruments->setObjectName(QStringLiteral("listMidiInstruments"));
    // follow treats row n of this list as patch n when it links the list and the spinner.
    listMidiInstruments->addItems(names.LoadInstrumentList(true).items);
    // Wide enough for the longest name, so no name needs the list scrolled sideways.
    listMidiInstruments->setMinimumWidth(
        listMidiInstruments->sizeHintForColumn(0) + 2 * listMidiInstruments->frameWidth() +
        listMidiInstruments->verticalScrollBar()->sizeHint().width());
    lblMidiInstrument = new QLabel(this);
    lblMidiInstrument->setObjectName(QStringLiteral("lblMidiInstrument"));
    listMetronomeSound =
        makeDropDownList(QStringLiteral("listMetronomeSound"), tr("Select Metronome Sound"), this);
    // Likewise, the drop-down's index n is treated as metronome note n.
    listMetronomeSound->addItems(names.LoadDrumList(true).items);
    lblMidiMetronomeInstrument = new QLabel(this);
    lblMidiMetronomeInstrument->setObjectName(QStringLiteral("lblMidiMetronomeInstrument"));

    cmdOk =
        makeDialogButton(tr("Ok"), QStringLiteral("cmdOk"), tr("Accept new values and save"), this);
    // Enter presses OK, which may still leave the dialog open if accept declines.
    cmdOk->setDefault(true);
    cmdCancel = makeDialogButton(tr("Cancel"), QStringLiteral("cmdCancel"),
                                 tr("Exit without saving"), this);
    cmdReset = makeDialogButton(tr("Reset"), QStringLiteral("cmdReset"),
                                tr("Restore initial settings"), this);

    // Three columns: the four plain frames in column 0, the patch frame and the metronome frame
    // each spanning rows 0 to 3 in columns 1 and 2, and the buttons in row 4 across all three.
    auto* grid = new QGridLayout(this);
    grid->addWidget(frame(tr("MIDI Channel"), spinMidiChannel, lblMidiChannel, this), 0, 0);
    grid->addWidget(frame(tr("MIDI Bank"), spinMidiBank, lblMidiBank, this), 1, 0);
    grid->addWidget(frame(tr("MIDI Velocity"), spinMidiVelocity, lblMidiVelocity, this), 2, 0);
    grid->addWidget(frame(tr("MIDI Main Volume"), spinMidiMainVolume, lblMidiMainVolume, this), 3,
                    0);
    QGroupBox* patch = frame(tr("MIDI Patch"), spinMidiPatch, lblMidiPatch, this);
    auto* patchColumn = static_cast<QVBoxLayout*>(patch->layout());
    patchColumn->addWidget(lblMidiInstrument);
    patchColumn->addWidget(listMidiInstruments, 1);
    grid->addWidget(patch, 0, 1, 4, 1);
    QGroupBox* metronome =
        frame(tr("Metronome Settings"), spinMidiMetronome, lblMidiMetronome, this);
    auto* metronomeColumn = static_cast<QVBoxLayout*>(metronome->layout());
    metronomeColumn->addWidget(listMetronomeSound);
    metronomeColumn->addWidget(lblMidiMetronomeInstrument);
    // The metronome velocity has no frame of its own, so its spinner and label get a row built
    // like frame's, under the drum list and its name.
    auto* velocityRow = new QHBoxLayout;
    velocityRow->addWidget(spinMetronomeVelocity);
    velocityRow->addWidget(lblMetronomeVelocity, 1);
    metronomeColumn->addLayout(velocityRow);
    metronomeColumn->addStretch(1);
    grid->addWidget(metronome, 0, 2, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 0, 1, 3);
}

void StartupOptionsDialog::follow() {
    // Each call ties one spinner to one field of working_ through a pointer to member; shown is
    // added only for display, so channel 9 is stored as 9 and labelled " 10".
    auto follow = [this](QSpinBox* spinner, QLabel* label, int StartupValues::*field, int shown) {
        connect(spinner, &QSpinBox::valueChanged, this, [this, label, field, shown](int value) {
            working_.*field = value;
            label->setText(labelText(value + shown));
        });
    };
    follow(spinMidiChannel, lblMidiChannel, &StartupValues::channel, 1);
    follow(spinMidiBank, lblMidiBank, &StartupValues::bank, 0);
    follow(spinMidiVelocity, lblMidiVelocity, &StartupValues::velocity, 0);
    follow(spinMidiPatch, lblMidiPatch, &StartupValues::patch, 0);
    follow(spinMidiMainVolume, lblMidiMainVolume, &StartupValues::mainVolume, 0);
    follow(spinMidiMetronome, lblMidiMetronome, &StartupValues::metronomeNote, 0);
    follow(spinMetronomeVelocity, lblMetronomeVelocity, &StartupValues::metronomeVelocity, 0);

    // A list shorter than the spinner's value selects nothing and names nothing.
    connect(spinMidiPatch, &QSpinBox::valueChanged, listMidiInstruments,
            [this](int value) { listMidiInstruments->setCurrentRow(value); });
    // The patch link stops after one round, because QSpinBox::setValue emits nothing for the value
    // it already holds: spinner 5 selects row 5, whose setValue(5) ends there.
    connect(listMidiInstruments, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1, from a value beyond the list, leaves the spinner where it is and clears the
        // name.
        if (row >= 0) spinMidiPatch->setValue(row);
        lblMidiInstrument->setText(row >= 0 ? listMidiInstruments->item(row)->text() : QString());
    });
    connect(spinMidiMetronome, &QSpinBox::valueChanged, listMetronomeSound, [this](int value) {
        // A note at or beyond the drop-down's item count selects nothing, index -1, instead of an
        // out-of-range index.
        listMetronomeSound->setCurrentIndex(value < listMetronomeSound->count() ? value : -1);
    });
    connect(listMetronomeSound, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 leaves the spinner alone.
        if (index >= 0) spinMidiMetronome->setValue(index);
        lblMidiMetronomeInstrument->setText(listMetronomeSound->itemText(index));
    });

    connect(cmdOk, &QPushButton::clicked, this, [this] {
        // accept returns false when the player chooses to save first; the dialog then stays open
        // with its values.
        if (options_.accept(working_)) accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdReset, &QPushButton::clicked, this, &StartupOptionsDialog::resetValues);
}

void StartupOptionsDialog::resetValues() {
    // The controls take StartupValues' own defaults, for example velocity 127 and metronome note
    // 37, through the same path as loading.
    showValues(StartupValues{});
}

// Every spinner's change handling runs, also for a value it already holds, so the working values,
// labels and lists equal what is shown either way.
void StartupOptionsDialog::showValues(const StartupValues& values) {
    const std::pair<QSpinBox*, int> shown[] = {{spinMidiChannel, values.channel},
                                               {spinMidiBank, values.bank},
                                               {spinMidiVelocity, values.velocity},
                                               {spinMidiPatch, values.patch},
                                               {spinMidiMainVolume, values.mainVolume},
                                               {spinMidiMetronome, values.metronomeNote},
                                               {spinMetronomeVelocity, values.metronomeVelocity}};
    for (const auto& [spinner, value] : shown) {
        // setValue clamps to the spinner's range, and the explicit emit passes the clamped value
        // on; without it, a value the spinner already held, such as a channel of 0 when the dialog
        // opens, would leave its label blank.
        spinner->setValue(value);
        emit spinner->valueChanged(spinner->value());
    }
}

}  // namespace oq
