#pragma once

#include "engine/note_slots.h"

// A MIDI slot on channel 3 with bank 2, patch 5, pan 63, note 60 and velocity 100: what the
// MIDI tests strike and expect on MIDI Out.
inline oq::NoteSlot& makeMidiSlot(oq::Context& context, int note) {
    oq::NoteSlot& slot = context.NoteSlots.edit(note);
    slot.NoteFunction = oq::SlotFunction::Midi;
    slot.MidiChannel = 3;
    slot.MidiBank = 2;
    slot.MidiPatch = 5;
    slot.MidiPan = 63;
    slot.MidiNoteNumber = 60;
    slot.MidiVelocity = 100;
    return slot;
}
