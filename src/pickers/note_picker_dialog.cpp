/*
 * Runs the non-modal editor of one note slot. Each control handler passes its value to editor_ and
 * updates the label beside it, while showSlot and load copy the slot's values back into the
 * controls. The staff canvas and the note spinner stay in step: a press on the staff sets the
 * spinner, and a spinner change moves the note head, the sharp sign and the drum choice. Channel 9
 * moves the drum list to the left column and flips the instrument/percussion switch. A
 * right-button press over the staff or the lists auditions the slot without changing it, and
 * noteMarkerMoved reports which slot the dialog edits.
 */
#include "pickers/note_picker_dialog.h"

#include "base/text_values.h"
#include "components/widgets/dialog_controls.h"
#include "components/widgets/lever_switch.h"
#include "components/widgets/rotary_knob.h"
#include "engine/gm_names.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "pickers/arrow_spinner.h"
#include "pickers/picker_lists.h"
#include "pickers/staff_canvas.h"
#include "pickers/staff_geometry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace oq {

namespace {

// Zero-based MIDI channel; the channel label shows it as 10.
constexpr int kDrumChannel = 9;

QString blankAndNumber(int value) {
    // A blank goes before the digits, e.g. 64 becomes " 64".
    return u' ' + numberText(value);
}

QLabel* makeLabel(const QString& name, QWidget* parent, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QListWidget* makeList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setMinimumSize(200, 300);
    list->setToolTip(NotePickerDialog::tr("Right click to test"));
    return list;
}

// A spinner under its caption with the label that shows its value beside it.
QWidget* valueColumn(const QString& caption, QSpinBox* spinner, QLabel* value, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QGridLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, column), 0, 0, 1, 2, Qt::AlignHCenter);
    layout->addWidget(spinner, 1, 0);
    // Wide enough for a blank and three digits, so values 0..127 do not resize the row.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral(" 000")));
    layout->addWidget(value, 1, 1);
    return column;
}

}  // namespace

NotePickerDialog::NotePickerDialog(Context& context, const GmNames& names,
                                   InputDispatcher& dispatcher, ProgramEvents& events,
                                   QWidget* parent)
    : QDialog(parent), events_(events), names_(names), editor_(context, names, dispatcher, events) {
    setObjectName(QStringLiteral("frmSelectMidiNote"));
    setWindowTitle(tr("Select MIDI Note, Instrument/Percussion"));
    // Handlers are connected before load, so the note spinner's setValue in load runs
    // spinMidiNoteValueChange whenever the value changes.
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildLayout();
    connectControls();
    load();
}

// Another command changed the slot (a transpose, New, Open, the global instrument change): the
// controls show its values again, so that the next step goes on from them. Nothing is written
// back and nothing sounds.
void NotePickerDialog::showSlot() {
    const NoteSlot& slot = editor_.slot();
    auto show = [](auto* control, const Stored<int>& field) {
        const QSignalBlocker quiet(control);
        control->setValue(field.value());
        // Returns the value the control kept, which a spinner clamps to its range, so the labels
        // show the accepted value; signals stay blocked, so no handler runs.
        return control->value();
    };
    const int note = show(spinMidiNoteValue, slot.MidiNoteNumber);
    // The chosen note is set before the lists are touched, as in load.
    editor_.setChosenNote(note);
    notePosition_ = TranslateIntoNotePosition(note);
    placeNoteAndSign(notePosition_, note);
    DisplayNoteOrDrumName();
    showListChoice(listMidiDrums, lblMidiDrum, note);
    showListChoice(listMidiInstruments, lblMidiInstrument, slot.MidiPatch.value());
    // showChannel also rearranges the lists and sets the switch for the slot's channel.
    showChannel(show(spinMidiChannel, slot.MidiChannel));
    lblMidiBank->setText(blankAndNumber(show(spinMidiBank, slot.MidiBank)));
    lblMidiVelocity->setText(blankAndNumber(show(spinMidiVelocity, slot.MidiVelocity)));
    // The bank, velocity and pan labels get the same blank-and-number text their handlers write.
    lblMidiPan->setText(blankAndNumber(show(knobMidiPan, slot.MidiPan)));
}

void NotePickerDialog::showListChoice(QListWidget* list, QLabel* label, int position) {
    // When selectListPosition reports failure, the label is cleared rather than left showing an
    // old name.
    if (selectListPosition(list, position)) {
        label->setText(list->currentItem()->text());
    } else {
        label->clear();
    }
}

void NotePickerDialog::buildControls() {
    picCanvas = new StaffCanvas(this);
    spinMidiNoteValue = new ArrowSpinner(QStringLiteral("spinMidiNoteValue"),
                                         tr("Move note up and down by semitones"), 127, this);
    listMidiInstruments = makeList(QStringLiteral("listMidiInstruments"), this);
    listMidiDrums = makeList(QStringLiteral("listMidiDrums"), this);
    lblMidiInstrument = makeLabel(QStringLiteral("lblMidiInstrument"), this);
    lblMidiDrum = makeLabel(QStringLiteral("lblMidiDrum"), this);
    switchSelectInstrument_Percussion = new LeverSwitch(2, this);
    switchSelectInstrument_Percussion->setObjectName(
        QStringLiteral("switchSelectInstrument_Percussion"));
    switchSelectInstrument_Percussion->setPositionToolTips({tr("Instrument"), tr("Percussion")});
    spinMidiChannel =
        new ArrowSpinner(QStringLiteral("spinMidiChannel"), tr("Select MIDI Channel"), 15, this);
    spinMidiBank =
        new ArrowSpinner(QStringLiteral("spinMidiBank"), tr("Select MIDI Bank"), 127, this);
    spinMidiVelocity =
        new ArrowSpinner(QStringLiteral("spinMidiVelocity"), tr("Adjust MIDI Velocity"), 127, this);
    // Starts at 64 until load puts the slot's velocity in.
    spinMidiVelocity->setValue(64);
    knobMidiPan = new RotaryKnob(this);
    knobMidiPan->setObjectName(QStringLiteral("knobMidiPan"));
    knobMidiPan->setRange(0, 127);
    // Centre pan 63 is both the default and the start value.
    knobMidiPan->setDefaultValue(63);
    knobMidiPan->setValue(63);
    knobMidiPan->setSingleStep(1);
    knobMidiPan->setPageStep(16);
    switchScrub = new LeverSwitch(2, this);
    switchScrub->setObjectName(QStringLiteral("switchScrub"));
    switchScrub->setPositionToolTips({tr("Off"), tr("On")});
    lblScrub = makeLabel(QStringLiteral("lblScrub"), this, QStringLiteral("Off"));
    cmdPrevious = makeDialogButton(QStringLiteral("<<"), QStringLiteral("cmdPrevious"),
                                   tr("Previous note"), this);
    cmdNext =
        makeDialogButton(QStringLiteral(">>"), QStringLiteral("cmdNext"), tr("Next note"), this);
    cmdDefault = makeDialogButton(tr("Default"), QStringLiteral("cmdDefault"),
                                  tr("Reset to Default Note"), this);
    cmdClose = makeDialogButton(tr("Close"), QStringLiteral("cmdClose"), tr("Close"), this);
    lblMidiNoteNameDisplay = makeLabel(QStringLiteral("lblMidiNoteNameDisplay"), this);
    lblCurrentNoteDisplay = makeLabel(QStringLiteral("lblCurrentNoteDisplay"), this);
    lblCurrentLorrinNote = makeLabel(QStringLiteral("lblCurrentLorrinNote"), this);
    lblMidiChannel = makeLabel(QStringLiteral("lblMidiChannel"), this);
    lblMidiChannel->setToolTip(tr("MIDI Channel -double click to change to drum channel"));
    lblMidiBank = makeLabel(QStringLiteral("lblMidiBank"), this);
    lblMidiVelocity = makeLabel(QStringLiteral("lblMidiVelocity"), this);
    lblMidiPan = makeLabel(QStringLiteral("lblMidiPan"), this);

    QFont large = lblMidiNoteNameDisplay->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    lblMidiNoteNameDisplay->setFont(large);
    lblCurrentNoteDisplay->setFont(large);
}

void NotePickerDialog::buildLayout() {
    auto* slotLine = new QHBoxLayout;
    slotLine->addWidget(lblCurrentNoteDisplay);
    slotLine->addStretch();
    slotLine->addWidget(lblCurrentLorrinNote);
    auto* noteLine = new QHBoxLayout;
    noteLine->addWidget(spinMidiNoteValue);
    noteLine->addWidget(lblMidiNoteNameDisplay, 1);
    auto* staffColumn = new QVBoxLayout;
    staffColumn->addLayout(slotLine);
    staffColumn->addWidget(picCanvas);
    staffColumn->addLayout(noteLine);

    lists_ = new QGridLayout;
    lists_->setColumnStretch(0, 1);
    lists_->setColumnStretch(1, 1);
    // Row 1 holds the lists and takes the spare height; row 0 holds their name labels.
    lists_->setRowStretch(1, 1);

    auto* selectFrame = new QGroupBox(tr("Select"), this);
    auto* select = new QGridLayout(selectFrame);
    select->addWidget(switchSelectInstrument_Percussion, 0, 0, 2, 1);
    select->addWidget(new QLabel(tr("Instrument"), selectFrame), 0, 1, Qt::AlignTop);
    select->addWidget(new QLabel(tr("Percussion"), selectFrame), 1, 1, Qt::AlignBottom);
    auto* panFrame = new QGroupBox(tr("Panning"), this);
    auto* pan = new QHBoxLayout(panFrame);
    pan->addWidget(knobMidiPan);
    pan->addWidget(lblMidiPan);
    auto* scrubFrame = new QGroupBox(tr("Scrub"), this);
    auto* scrub = new QHBoxLayout(scrubFrame);
    scrub->addWidget(switchScrub);
    scrub->addWidget(lblScrub);
    auto* settings = new QHBoxLayout;
    settings->addWidget(selectFrame);
    settings->addWidget(valueColumn(tr("Channel"), spinMidiChannel, lblMidiChannel, this));
    settings->addWidget(valueColumn(tr("Bank"), spinMidiBank, lblMidiBank, this));
    settings->addWidget(valueColumn(tr("Velocity"), spinMidiVelocity, lblMidiVelocity, this));
    settings->addWidget(panFrame);
    settings->addWidget(scrubFrame);
    settings->addStretch();

    auto* browseFrame = new QGroupBox(tr("Select Previous/Next Note"), this);
    auto* browse = new QHBoxLayout(browseFrame);
    browse->addWidget(cmdPrevious);
    browse->addWidget(cmdNext);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(browseFrame);
    buttons->addStretch();
    buttons->addWidget(cmdDefault, 0, Qt::AlignBottom);
    buttons->addWidget(cmdClose, 0, Qt::AlignBottom);

    auto* right = new QVBoxLayout;
    right->addLayout(lists_, 1);
    right->addLayout(settings);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(staffColumn);
    layout->addLayout(right, 1);
    // Starts with the instruments on the left; showChannel rearranges the lists once a channel is
    // known.
    PositionMidiLists(0);
}

void NotePickerDialog::connectControls() {
    connect(picCanvas, &StaffCanvas::pressed, this, &NotePickerDialog::picCanvasMouseDown);
    connect(picCanvas, &StaffCanvas::dragged, this,
            [this](double y) { picCanvasMouseDown(y, Qt::LeftButton); });
    connect(picCanvas, &StaffCanvas::released, this, &NotePickerDialog::picCanvasMouseUp);
    connect(spinMidiNoteValue, &QSpinBox::valueChanged, this,
            &NotePickerDialog::spinMidiNoteValueChange);
    connect(listMidiDrums, &QListWidget::currentRowChanged, this,
            &NotePickerDialog::listMidiDrumsClick);
    connect(listMidiInstruments, &QListWidget::currentRowChanged, this,
            &NotePickerDialog::listMidiInstrumentsClick);
    connect(listMidiInstruments, &QListWidget::itemDoubleClicked, this,
            &NotePickerDialog::listMidiInstrumentsDblClick);
    connect(spinMidiChannel, &QSpinBox::valueChanged, this,
            &NotePickerDialog::spinMidiChannelChange);
    connect(switchSelectInstrument_Percussion, &LeverSwitch::positionChanged, this,
            &NotePickerDialog::switchSelectInstrumentPercussionChange);
    connect(spinMidiBank, &QSpinBox::valueChanged, this, &NotePickerDialog::spinMidiBankChange);
    connect(spinMidiVelocity, &QSpinBox::valueChanged, this,
            &NotePickerDialog::spinMidiVelocityChange);
    connect(knobMidiPan, &RotaryKnob::valueChanged, this, &NotePickerDialog::knobMidiPanChange);
    connect(switchScrub, &LeverSwitch::positionChanged, this,
            [this](int position) { lblScrub->setText(position == 1 ? tr("On") : tr("Off")); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { browse(+1); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { browse(-1); });
    connect(cmdDefault, &QPushButton::clicked, this, &NotePickerDialog::cmdDefaultClick);
    connect(cmdClose, &QPushButton::clicked, this, &NotePickerDialog::cmdCloseClick);
    connect(&events_, &ProgramEvents::tableReplaced, this, &NotePickerDialog::showSlot);
    connect(&events_, &ProgramEvents::slotChanged, this, [this](int note) {
        // For slotChanged, only changes to the slot being edited reload the controls, and not
        // those raised while editor_ is announcing.
        if (note == editor_.currentSlot() && !editor_.announcing()) showSlot();
    });
    // Escape closes from anywhere in the dialog, before any control sees the key, and leaves the
    // marker on its key.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The right button tests the slot over the lists as over the staff; the labels take double
    // clicks.
    listMidiInstruments->viewport()->installEventFilter(this);
    // Installed on the viewports, which receive each list's mouse events.
    listMidiDrums->viewport()->installEventFilter(this);
    lblMidiChannel->installEventFilter(this);
}

void NotePickerDialog::load() {
    fillList(listMidiInstruments, names_.LoadInstrumentList(true));
    fillList(listMidiDrums, names_.LoadDrumList(true));
    const NoteSlot& slot = editor_.slot();
    const int note = slot.MidiNoteNumber.value();
    editor_.setChosenNote(note);  // the lists' clicks below describe the slot's own note
    // The instrument row is the patch number, and the drum row is the note number.
    if (selectListPosition(listMidiInstruments, slot.MidiPatch.value())) listMidiInstrumentsClick();
    if (selectListPosition(listMidiDrums, note)) listMidiDrumsClick();
    // Called even when no instrument is chosen, so the label is cleared rather than left from the
    // previous slot.
    listMidiInstrumentsClick();

    // The sign is hidden first; placeNoteAndSign shows it again only for a sharp note.
    picCanvas->sharpSign().hide();
    notePosition_ = TranslateIntoNotePosition(note);
    placeNoteAndSign(notePosition_, note);
    // When the value changes, this runs spinMidiNoteValueChange, which stores the note.
    spinMidiNoteValue->setValue(note);
    lblMidiNoteNameDisplay->setText(names_.GetNoteName(spinMidiNoteValue->value()));

    // Each control shows and stores its value once, also where it already stood there.
    auto set = [](auto* control, int value, auto handler) {
        {
            const QSignalBlocker quiet(control);
            control->setValue(value);
        }
        // The handler runs outside the blocker, exactly once, even when setValue changed nothing
        // and emitted no signal.
        handler(control->value());
    };
    set(spinMidiVelocity, slot.MidiVelocity.value(),
        [this](int value) { spinMidiVelocityChange(value); });
    set(spinMidiChannel, slot.MidiChannel.value(),
        [this](int value) { spinMidiChannelChange(value); });
    set(spinMidiBank, slot.MidiBank.value(), [this](int value) { spinMidiBankChange(value); });
    set(knobMidiPan, slot.MidiPan.value(), [this](int value) { knobMidiPanChange(value); });

    lblCurrentNoteDisplay->setText(names_.GetNoteName(editor_.currentSlot()));
    lblCurrentLorrinNote->setText(GmNames::GetInputLabel(editor_.currentSlot()));
    // Last: the first load sounds nothing, a reload with scrub on sounds the new note once.
    switchScrub->setPosition(1);
    // The label is set directly in case the switch stood at position 1 already and sent no change.
    lblScrub->setText(tr("On"));
}

void NotePickerDialog::placeNoteAndSign(float y, int note) {
    picCanvas->noteHead().place(y);
    if (SharpNote(note)) {
        picCanvas->sharpSign().place(y);
    } else {
        picCanvas->sharpSign().hide();
    }
}

void NotePickerDialog::PositionMidiLists(int channel) {
    // Channel 9 puts the drum label and list in column 0 and the instruments in column 1; any
    // other channel swaps them back.
    const bool drumsLeft = channel == kDrumChannel;
    QWidget* left[] = {drumsLeft ? lblMidiDrum : lblMidiInstrument,
                       drumsLeft ? listMidiDrums : listMidiInstruments};
    QWidget* right[] = {drumsLeft ? lblMidiInstrument : lblMidiDrum,
                        drumsLeft ? listMidiInstruments : listMidiDrums};
    for (int row = 0; row < 2; ++row) {
        // Each widget is taken out before it is added again, so afterwards it fills a single cell.
        lists_->removeWidget(left[row]);
        lists_->removeWidget(right[row]);
        lists_->addWidget(left[row], row, 0);
        lists_->addWidget(right[row], row, 1);
    }
}

void NotePickerDialog::DisplayNoteOrDrumName() {
    lblMidiNoteNameDisplay->setText(names_.GetNoteName(spinMidiNoteValue->value()));
}

// A press or a drag picks the white key nearest the mouse; the spinner reaches the black keys.
void NotePickerDialog::picCanvasMouseDown(double y, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        // The right button only auditions; the note stays.
        editor_.startAudition();
        return;
    }
    // The height snaps to the nearest staff position; when DecodeNote gives no note, the chosen
    // note stays as it was.
    notePosition_ = snapToStaff(y);
    picCanvas->sharpSign().hide();
    picCanvas->noteHead().place(notePosition_);
    if (const auto note = DecodeNote(notePosition_)) editor_.setChosenNote(*note);
    // Setting the spinner runs spinMidiNoteValueChange only if the note differs, and that handler
    // then places the head by note and shows any sharp.
    spinMidiNoteValue->setValue(editor_.chosenNote());
    DisplayNoteOrDrumName();
}

void NotePickerDialog::picCanvasMouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        // Releasing the right button ends the audition that the press started.
        editor_.endAudition();
        return;
    }
    DisplayNoteOrDrumName();
    // The description is refreshed on release, not during the drag.
    editor_.refreshDescription();
}

void NotePickerDialog::spinMidiNoteValueChange(int value) {
    notePosition_ = TranslateIntoNotePosition(value);
    placeNoteAndSign(notePosition_, value);
    DisplayNoteOrDrumName();
    // The drum list follows the note, since row n is note n; with no such row the drum label is
    // cleared.
    if (selectListPosition(listMidiDrums, value)) {
        // listMidiDrumsClick sets the spinner to the same value, which emits nothing, so the two
        // handlers do not loop.
        listMidiDrumsClick();
    } else {
        lblMidiDrum->clear();
    }
    editor_.setNoteNumber(value);
    // With scrub on, editor_.scrub() runs after the note is stored.
    if (switchScrub->position() == 1) editor_.scrub();
    editor_.refreshDescription();
}

void NotePickerDialog::listMidiDrumsClick() {
    const QListWidgetItem* item = listMidiDrums->currentItem();
    if (!item) return;
    // The row number is the note number, e.g. row 38 sets note 38.
    spinMidiNoteValue->setValue(listMidiDrums->currentRow());
    lblMidiDrum->setText(item->text());
    editor_.refreshDescription();
}

void NotePickerDialog::listMidiInstrumentsClick() {
    const QListWidgetItem* item = listMidiInstruments->currentItem();
    if (!item) {
        lblMidiInstrument->clear();
        return;
    }
    // The row number is the patch, e.g. row 0 stores patch 0.
    editor_.setPatch(listMidiInstruments->currentRow());
    editor_.refreshDescription();
    lblMidiInstrument->setText(item->text());
}

void NotePickerDialog::listMidiInstrumentsDblClick() {
    const QListWidgetItem* item = listMidiInstruments->currentItem();
    // A double click stores the patch without refreshing the description.
    if (!item) return;
    editor_.setPatch(listMidiInstruments->currentRow());
    lblMidiInstrument->setText(item->text());
}

void NotePickerDialog::spinMidiChannelChange(int value) {
    // The value is stored first; then the label, lists and switch follow it.
    editor_.setChannel(value);
    showChannel(value);
}

void NotePickerDialog::showChannel(int value) {
    // Shown counted from 1, so channel 9 reads " 10".
    lblMidiChannel->setText(blankAndNumber(value + 1));
    PositionMidiLists(value);
    // Blocked so that setting the switch does not run its handler, which would set the channel
    // again.
    const QSignalBlocker quiet(switchSelectInstrument_Percussion);
    switchSelectInstrument_Percussion->setPosition(value == kDrumChannel ? 1 : 0);
}

void NotePickerDialog::spinMidiBankChange(int value) {
    editor_.setBank(value);
    lblMidiBank->setText(blankAndNumber(value));
}

void NotePickerDialog::spinMidiVelocityChange(int value) {
    editor_.setVelocity(value);
    lblMidiVelocity->setText(blankAndNumber(value));
}

void NotePickerDialog::knobMidiPanChange(int value) {
    editor_.setPan(value);
    lblMidiPan->setText(blankAndNumber(value));
}

// Back from percussion the slot goes to channel 0, whatever channel it had before.
void NotePickerDialog::switchSelectInstrumentPercussionChange(int position) {
    if (position == 1) {
        // Both branches set the channel through the spinner, so spinMidiChannelChange stores it
        // and rearranges the lists.
        spinMidiChannel->setValue(kDrumChannel);
        listMidiDrumsClick();
    } else {
        spinMidiChannel->setValue(0);
        listMidiInstrumentsClick();
    }
}

void NotePickerDialog::browse(int delta) {
    // When the editor cannot step, nothing reloads and the marker stays.
    if (!editor_.browse(delta)) return;
    load();
    emit events_.noteMarkerMoved(editor_.currentSlot());
}

void NotePickerDialog::cmdDefaultClick() {
    // After the reset, load reads the slot back and the controls show its values.
    editor_.resetToDefault();
    load();
}

void NotePickerDialog::cmdCloseClick() {
    close();
    // Emitted after close: deletion on close waits for the event loop, so the object is still
    // alive here.
    emit events_.noteMarkerMoved(-1);
}

bool NotePickerDialog::eventFilter(QObject* watched, QEvent* event) {
    // Filters the channel label and both list viewports.
    const auto type = event->type();
    if (watched == lblMidiChannel) {
        // The label still gets the event, because returning false lets it through.
        if (type == QEvent::MouseButtonDblClick) spinMidiChannel->setValue(kDrumChannel);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        // Keys, the wheel and other events pass untouched.
        return false;
    }
    // Other buttons reach the list as usual.
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
    // The right button only tests: it leaves the selection where it was.
    if (type == QEvent::MouseButtonPress) editor_.startAudition();
    if (type == QEvent::MouseButtonRelease) editor_.endAudition();
    // Right-button presses, releases and double clicks are all consumed, so the list selection
    // does not move.
    return true;
}

void NotePickerDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Each time the dialog becomes the active window, it moves the marker back to its own slot.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        emit events_.noteMarkerMoved(editor_.currentSlot());
    }
}

}  // namespace oq
