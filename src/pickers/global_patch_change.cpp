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
    const QString text = u' ' + NumberText(patch);
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        NoteSlot& slot = context.NoteSlots[note];
        if (LenientNumber(slot.MidiPatch) != patch) {
            context.SlotsEdited = true;
            context.FileChanged = true;
        }
        slot.MidiPatch = text;
    }
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        NoteSlot& slot = context.NoteSlots[note];
        if (slot.NoteFunction == QLatin1String("0")) {
            slot.Description = names.GetMidiInfoText(LenientNumber(slot.MidiNoteNumber), slot);
        }
        emit events.slotChanged(note);
    }
    return true;
}

}  // namespace oq
