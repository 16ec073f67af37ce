#include "engine/global_midi_commands.h"

#include "base/pads.h"
#include "base/text_values.h"
#include "engine/gm_names.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

#include <QCoreApplication>

#include <algorithm>

namespace oq {

std::optional<GlobalMidiCommands::Shown> GlobalMidiCommands::transposeDown() {
    if (context_.GlobalTranspose < -(kTransposeLimit - 1)) return std::nullopt;
    transposeAll(-1);
    return show({padLabels(&NoteSlot::MidiNoteNumber), false, true});
}

std::optional<GlobalMidiCommands::Shown> GlobalMidiCommands::transposeUp() {
    if (context_.GlobalTranspose > kTransposeLimit - 1) return std::nullopt;
    transposeAll(1);
    return show({padLabels(&NoteSlot::MidiNoteNumber), false, true});
}

GlobalMidiCommands::Shown GlobalMidiCommands::velocityDown() {
    changeAllVelocities(-1);
    return show({padLabels(&NoteSlot::MidiVelocity), true, false});
}

GlobalMidiCommands::Shown GlobalMidiCommands::velocityUp() {
    changeAllVelocities(1);
    return show({padLabels(&NoteSlot::MidiVelocity), true, false});
}

QString GlobalMidiCommands::transposeInfoText() const {
    return QCoreApplication::translate("oq::GlobalMidiCommands", "MIDI Transpose = ") +
           numberText(context_.GlobalTranspose);
}

// A note stepping past either end comes in at the other, so a step up and a step down cancel.
// Only a slot that sends MIDI gets a new description; a wave pad keeps naming its file.
void GlobalMidiCommands::transposeAll(int step) {
    for (int i = 0; i < kSlotCount; ++i) {
        NoteSlot& slot = context_.NoteSlots.edit(i);
        int note = slot.MidiNoteNumber.value() + step;
        if (note < 0) note = 127;
        if (note > 127) note = 0;
        setField(slot.MidiNoteNumber, Stored<int>(note));
        if (slot.NoteFunction.value() == SlotFunction::Midi) {
            setField(slot.Description, names_.GetMidiInfoText(note, slot));
        }
        emit events_.slotChanged(i);  // an open note picker steps on from the new note
    }
    context_.GlobalTranspose += step;
    emit events_.transposeChanged(context_.GlobalTranspose);
}

GlobalMidiCommands::Shown GlobalMidiCommands::show(Shown shown) {
    emit events_.midiParametersShown(shown.labels, shown.green);
    if (shown.infoBar) emit events_.transposeInfoRequested();
    return shown;
}

void GlobalMidiCommands::changeAllVelocities(int step) {
    for (int i = 0; i < kSlotCount; ++i) {
        NoteSlot& slot = context_.NoteSlots.edit(i);
        const int velocity = std::clamp(slot.MidiVelocity.value() + step, 0, 127);
        if (setField(slot.MidiVelocity, Stored<int>(velocity))) emit events_.slotChanged(i);
    }
}

// Only a real change marks the arrangement as needing a save: velocities already at the end
// of their range stay as they are.
template <typename Field>
bool GlobalMidiCommands::setField(Field& field, const Field& value) {
    if (field == value) return false;
    field = value;
    context_.FileChanged = true;
    return true;
}

QStringList GlobalMidiCommands::padLabels(Stored<int> NoteSlot::*field) const {
    QStringList labels;
    for (int note = kFirstPad; note <= kLastPad; ++note)
        labels << storedText(context_.NoteSlots[note].*field);
    return labels;
}

}  // namespace oq
