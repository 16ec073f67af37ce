#pragma once

#include "base/midi_bytes.h"
#include "base/pads.h"
#include "components/midi/short_message.h"

#include <cstdint>

namespace oq {

// MIDI In plays the pads with note-offs, note-ons and controllers whose first data byte names a
// pad (a sustain pedal can strike a wave pad). Pitch bend, pressure and program changes carry
// values, not notes, in their first data byte.
inline bool playsPads(const ShortMessage& message) {
    const int kind = midi::kind(message.status);
    return midi::isChannelMessage(message.status) && isPad(message.data1) &&
           (kind == midi::kNoteOff || kind == midi::kNoteOn || kind == midi::kController);
}

// What reaches the real-time side: a note (status, note, velocity, as ProcessInputData takes
// them) or a command of the window's: StopPad silences a pad and clears its WavePlaying (its
// file was replaced), StopAllPads silences every pad that sounds. `timeNs` is the steady-clock time
// it arrived at, by which it is placed in a period; a note from MIDI In shows its key as the pump
// did.
struct LiveEvent {
    enum Kind : std::uint8_t { Note, StopPad, StopAllPads };
    Kind kind = Note;
    bool fromMidiIn = false;
    std::uint8_t status = 0;
    std::uint8_t note = 0;
    std::uint8_t velocity = 0;
    std::int64_t timeNs = 0;
};

// What the real-time side tells the window, in the order it happened.
struct LiveNotice {
    enum Kind : std::uint8_t {
        Playing,     // the pad's WavePlaying became `on`
        KeyShown,    // a MIDI In note: the pad's key pressed (`on`) or raised
        StartFailed  // the pad could not start: its file is missing or a setting is not exact
    };
    Kind kind = Playing;
    std::uint8_t note = 0;
    bool on = false;
    // Which replacement of the table the real-time side played: a notice from before the
    // window replaced the table no longer applies to it.
    std::uint32_t replacement = 0;
};

}  // namespace oq
