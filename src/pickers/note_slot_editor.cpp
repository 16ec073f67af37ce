#include "pickers/note_slot_editor.h"

#include "base/midi_bytes.h"
#include "base/pads.h"
#include "base/text_values.h"
#include "engine/gm_names.h"
#include "engine/input_dispatcher.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace oq {

namespace {

// The note and the patch are stored with a blank before the digits, as the picker always wrote
// them.
Stored<int> blankAndNumber(int value) {
    return Stored<int>::spelled(value, u' ' + numberText(value));
}

}  // namespace

NoteSlotEditor::NoteSlotEditor(Context& context, const GmNames& names, InputDispatcher& dispatcher,
                               ProgramEvents& events, QObject* parent)
    : QObject(parent), context_(context), names_(names), dispatcher_(dispatcher), events_(events) {
    scrubTimer_.setSingleShot(true);
    scrubTimer_.setTimerType(Qt::PreciseTimer);
    scrubTimer_.setInterval(kScrubMilliseconds);
    connect(&scrubTimer_, &QTimer::timeout, this, &NoteSlotEditor::finishScrub);
}

NoteSlotEditor::~NoteSlotEditor() {
    if (scrubSounding()) finishScrub();
}

int NoteSlotEditor::currentSlot() const {
    return std::clamp(context_.CurrentSlot, 0, kSlotCount - 1);
}

const NoteSlot& NoteSlotEditor::slot() const {
    return context_.NoteSlots[currentSlot()];
}

NoteSlot& NoteSlotEditor::editedSlot() {
    return context_.NoteSlots.edit(currentSlot());
}

// The value is stored as given, but only a new number counts as an edit: loading the picker
// writes the values back with their blanks and changes nothing.
void NoteSlotEditor::write(Stored<int> NoteSlot::*field, const Stored<int>& value) {
    if (slot().*field == value) return;
    Stored<int>& stored = editedSlot().*field;
    if (stored.value() != value.value()) {
        markEdited();
        // The scrub note's note-off must go to the note and channel its note-on went to.
        const bool addressed =
            field == &NoteSlot::MidiNoteNumber || field == &NoteSlot::MidiChannel;
        if (addressed && scrubSounding()) finishScrub();
    }
    stored = value;
    announce();
}

// A new value is unsaved work: Save, New, Open and Exit ask about it.
void NoteSlotEditor::markEdited() {
    context_.SlotsEdited = true;
    context_.FileChanged = true;
}

void NoteSlotEditor::announce() {
    const QScopedValueRollback announcing(announcing_, true);
    emit events_.slotChanged(currentSlot());
}

void NoteSlotEditor::setNoteNumber(int note) {
    write(&NoteSlot::MidiNoteNumber, blankAndNumber(note));
    chosenNote_ = note;
}

void NoteSlotEditor::setPatch(int patch) {
    write(&NoteSlot::MidiPatch, blankAndNumber(patch));
}

void NoteSlotEditor::setChannel(int channel) {
    write(&NoteSlot::MidiChannel, channel);
}

void NoteSlotEditor::setBank(int bank) {
    write(&NoteSlot::MidiBank, bank);
}

void NoteSlotEditor::setVelocity(int velocity) {
    write(&NoteSlot::MidiVelocity, velocity);
}

void NoteSlotEditor::setPan(int pan) {
    write(&NoteSlot::MidiPan, pan);
}

void NoteSlotEditor::refreshDescription() {
    const NoteSlot& shown = slot();
    if (shown.NoteFunction.value() != SlotFunction::Midi) return;
    const QString description = names_.GetMidiInfoText(chosenNote_, shown);
    if (shown.Description == description) return;
    editedSlot().Description = description;
    announce();
}

void NoteSlotEditor::startAudition() {
    dispatcher_.ProcessInputData(midi::kNoteOn, currentSlot(), context_.DefaultMidiVelocity);
}

void NoteSlotEditor::endAudition() {
    dispatcher_.ProcessInputData(midi::kNoteOn, currentSlot(), 0);
}

void NoteSlotEditor::scrub() {
    if (scrubSounding()) finishScrub();
    scrubSlot_ = currentSlot();
    dispatcher_.ProcessInputData(midi::kNoteOn, scrubSlot_, context_.DefaultMidiVelocity);
    scrubTimer_.start();
}

void NoteSlotEditor::finishScrub() {
    scrubTimer_.stop();
    if (scrubSlot_ < 0) return;
    dispatcher_.ProcessInputData(midi::kNoteOn, scrubSlot_, 0);
    scrubSlot_ = -1;
}

bool NoteSlotEditor::browse(int delta) {
    if (scrubSounding()) finishScrub();
    const int from = context_.CurrentSlot;
    context_.CurrentSlot = std::clamp(from + delta, kFirstPad, kLastPad);
    return context_.CurrentSlot != from;
}

void NoteSlotEditor::resetToDefault() {
    if (scrubSounding()) finishScrub();
    // Back to MIDI, the pad could no longer stop its wave: a loop would sound on for good.
    dispatcher_.StopWave(currentSlot());
    const NoteSlot before = slot();
    SetDefaultMidiNote(context_, currentSlot(), names_);
    if (!(slot() == before)) markEdited();
    announce();  // the pad's switch goes back to MIDI
}

}  // namespace oq
