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
Stored<int> BlankAndNumber(int value) {
    return Stored<int>::Spelled(value, u' ' + NumberText(value));
}

}  // namespace

NoteSlotEditor::NoteSlotEditor(Context& context, const GmNames& names, InputDispatcher& dispatcher,
                               ProgramEvents& events, QObject* parent)
    : QObject(parent), context_(context), names_(names), dispatcher_(dispatcher), events_(events) {
    scrubTimer_.setSingleShot(true);
    scrubTimer_.setTimerType(Qt::PreciseTimer);
    scrubTimer_.setInterval(kScrubMilliseconds);
    connect(&scrubTimer_, &QTimer::timeout, this, &NoteSlotEditor::FinishScrub);
}

NoteSlotEditor::~NoteSlotEditor() {
    if (scrubSounding()) FinishScrub();
}

int NoteSlotEditor::currentSlot() const {
    return std::clamp(context_.CurrentSlot, 0, kSlotCount - 1);
}

const NoteSlot& NoteSlotEditor::slot() const {
    return context_.NoteSlots[currentSlot()];
}

NoteSlot& NoteSlotEditor::EditedSlot() {
    return context_.NoteSlots.edit(currentSlot());
}

// The value is stored as given, but only a new number counts as an edit: loading the picker
// writes the values back with their blanks and changes nothing.
void NoteSlotEditor::Write(Stored<int> NoteSlot::*field, const Stored<int>& value) {
    if (slot().*field == value) return;
    Stored<int>& stored = EditedSlot().*field;
    if (stored.value() != value.value()) {
        MarkEdited();
        // The scrub note's note-off must go to the note and channel its note-on went to.
        const bool addressed =
            field == &NoteSlot::MidiNoteNumber || field == &NoteSlot::MidiChannel;
        if (addressed && scrubSounding()) FinishScrub();
    }
    stored = value;
    Announce();
}

// A new value is unsaved work: Save, New, Open and Exit ask about it.
void NoteSlotEditor::MarkEdited() {
    context_.SlotsEdited = true;
    context_.FileChanged = true;
}

void NoteSlotEditor::Announce() {
    const QScopedValueRollback announcing(announcing_, true);
    emit events_.slotChanged(currentSlot());
}

void NoteSlotEditor::SetNoteNumber(int note) {
    Write(&NoteSlot::MidiNoteNumber, BlankAndNumber(note));
    chosenNote_ = note;
}

void NoteSlotEditor::SetPatch(int patch) {
    Write(&NoteSlot::MidiPatch, BlankAndNumber(patch));
}

void NoteSlotEditor::SetChannel(int channel) {
    Write(&NoteSlot::MidiChannel, channel);
}

void NoteSlotEditor::SetBank(int bank) {
    Write(&NoteSlot::MidiBank, bank);
}

void NoteSlotEditor::SetVelocity(int velocity) {
    Write(&NoteSlot::MidiVelocity, velocity);
}

void NoteSlotEditor::SetPan(int pan) {
    Write(&NoteSlot::MidiPan, pan);
}

void NoteSlotEditor::RefreshDescription() {
    const NoteSlot& shown = slot();
    if (shown.NoteFunction.value() != SlotFunction::Midi) return;
    const QString description = names_.GetMidiInfoText(chosenNote_, shown);
    if (shown.Description == description) return;
    EditedSlot().Description = description;
    Announce();
}

void NoteSlotEditor::StartAudition() {
    dispatcher_.ProcessInputData(midi::kNoteOn, currentSlot(), context_.DefaultMidiVelocity);
}

void NoteSlotEditor::EndAudition() {
    dispatcher_.ProcessInputData(midi::kNoteOn, currentSlot(), 0);
}

void NoteSlotEditor::Scrub() {
    if (scrubSounding()) FinishScrub();
    scrubSlot_ = currentSlot();
    dispatcher_.ProcessInputData(midi::kNoteOn, scrubSlot_, context_.DefaultMidiVelocity);
    scrubTimer_.start();
}

void NoteSlotEditor::FinishScrub() {
    scrubTimer_.stop();
    if (scrubSlot_ < 0) return;
    dispatcher_.ProcessInputData(midi::kNoteOn, scrubSlot_, 0);
    scrubSlot_ = -1;
}

bool NoteSlotEditor::Browse(int delta) {
    if (scrubSounding()) FinishScrub();
    const int from = context_.CurrentSlot;
    context_.CurrentSlot = std::clamp(from + delta, kFirstPad, kLastPad);
    return context_.CurrentSlot != from;
}

void NoteSlotEditor::ResetToDefault() {
    if (scrubSounding()) FinishScrub();
    // Back to MIDI, the pad could no longer stop its wave: a loop would sound on for good.
    dispatcher_.StopWave(currentSlot());
    const NoteSlot before = slot();
    SetDefaultMidiNote(context_, currentSlot(), names_);
    if (!(slot() == before)) MarkEdited();
    Announce();  // the pad's switch goes back to MIDI
}

}  // namespace oq
