#pragma once

#include "components/audio/audio_engine.h"
#include "components/midi/rtmidi_input_port.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/prompts/scripted_prompts.h"
#include "engine/input_dispatcher.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "midi/midi_input_pump.h"
#include "support/jack_peer.h"

#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

// The program's live path from end to end, on the running JACK server: the real dispatcher with
// its real-time side playing through the real JACK output device of an AudioEngine, the
// program's own JACK MIDI In and MIDI Out ports, a wave pad with its sound decoded ahead and a
// MIDI slot. A JackPeer plays both notes at random frames and records, in its own process
// callback, where the pad's sound and the slot's messages come out.
class LiveProbe {
  public:
    static constexpr int kPadNote = 64;   // plays a burst of kBurstFrames at full level, once
    static constexpr int kSlotNote = 60;  // sends bank, patch, pan and its note on channel 4
    static constexpr int kBurstFrames = 16;

    // For every note, how many frames after the note's own frame its answer came out; none when
    // nothing came out between the cycle before the note and the next note.
    struct Answers {
        std::vector<std::optional<long>> sound;
        std::vector<std::optional<long>> midiOut;
    };

    LiveProbe();
    // "" once everything runs and a first note has been answered both ways; otherwise why not.
    QString start();

    // Once started: plays `notes` note-ons to both slots, each at a frame `seed` picks at random
    // and at least three cycles after the one before, and returns once every one has left the peer
    // and its cycle is over (or two minutes have passed). Meanwhile `wait` runs again and again on
    // this thread, the one that owns the dispatcher.
    Answers play(int notes, unsigned seed, const std::function<void()>& wait);

    // Ways for the user-interface thread to spend 100 ms: busy for 50 ms without looking at an
    // event, then its event loop for 50 ms; or its event loop throughout.
    static void stalled();
    static void idle();

  private:
    QTemporaryDir dir_;
    oq::Context context_;
    oq::ScriptedPrompts prompts_;
    oq::ProgramEvents events_;
    JackPeer peer_;
    oq::AudioEngine audio_;
    oq::RtMidiInputPort midiIn_;
    oq::RtMidiOutputPort midiOut_;
    oq::InputDispatcher dispatcher_;
    oq::MidiInputPump pump_;
};

// The fraction-th of the values once sorted (0.99: the 99th percentile); 0 for none.
long percentile(std::vector<long> values, double fraction);
