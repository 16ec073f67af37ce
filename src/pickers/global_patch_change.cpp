/*
 * Writes one program into every pad slot, then describes the MIDI pads and announces each pad. The
 * announcing waits for the second loop, so every pad already holds the new program when listeners
 * hear of any.
 */
#include "pickers/global_patch_change.h"

#include "base/pads.h"
#include "base/text_values.h"
#include "engine/gm_names.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

namespace oq {

bool MidiPatchGlobalChange(Context& context, const GmNames& names, ProgramEvents& events,
                           int patch) {
    if (patch < 0 || patch >= kSlotCount) return false;
    // Stored with a blank before the digits, as the instrument picker always wrote it.
    const Stored<int> stored = Stored<int>::spelled(patch, u' ' + numberText(patch));
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        NoteSlot& slot = context.NoteSlots.edit(note);
        // A pad already on this program still gets the stored spelling but marks nothing as
        // changed.
        if (slot.MidiPatch.value() != patch) {
            context.SlotsEdited = true;
            context.FileChanged = true;
        }
        slot.MidiPatch = stored;
    }
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        NoteSlot& slot = context.NoteSlots.edit(note);
        if (slot.NoteFunction.value() == SlotFunction::Midi) {
            slot.Description = names.GetMidiInfoText(slot.MidiNoteNumber.value(), slot);
        }
        emit events.slotChanged(note);
    }
    return true;
}

}  // namespace oq
