#pragma once

namespace oq {

class GmNames;
class ProgramEvents;
struct Context;

// Gives the sixteen pads (slots 57..72, and no others) one MIDI program. A pad that sends MIDI
// is described anew; a wave pad keeps its description. A program outside 0..127 (nothing chosen
// in the list) changes nothing and gives false.
bool MidiPatchGlobalChange(Context& context, const GmNames& names, ProgramEvents& events,
                           int patch);

}  // namespace oq
