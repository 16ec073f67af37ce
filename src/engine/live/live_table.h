#pragma once

#include "base/pads.h"
#include "components/audio/playback/sample_buffer.h"
#include "engine/note_slots.h"
#include "engine/pad_response.h"

#include <array>
#include <cstdint>
#include <memory>

namespace oq {

// One slot, read once on the user-interface side so the real-time side reads plain bytes.
struct LiveSlot {
    SlotFunction function = SlotFunction::Silent;
    // A MIDI slot's messages: bytes ready to send. A channel outside 0..15 sends nothing.
    struct Midi {
        bool channelValid = false;
        std::uint8_t channel = 0;
        std::uint8_t note = 0;
        std::uint8_t velocity = 0;
        std::uint8_t patch = 0;
        std::uint8_t bank = 0;
        std::uint8_t pan = 0;
        bool operator==(const Midi&) const = default;
    } midi;
    // A wave pad: its mode, whether a file is assigned, and the channel settings a start hands
    // over. `startable` is false when one of them is not an exact number or Boolean: a start
    // then fails as it would with a missing file.
    struct Wave {
        PlayMode mode = PlayMode::None;
        bool assigned = false;
        bool startable = false;
        bool looped = false;
        int volume = 0;
        int pan = 0;
        int frequency = 0;
        VelocityResponse velocity;  // the level each note starts at
        int chokeGroup = 0;         // 1..8; 0: none
        bool operator==(const Wave&) const = default;
    } wave;

    bool operator==(const LiveSlot&) const = default;
};

LiveSlot readLiveSlot(const NoteSlot& slot);

// Where a pad's sound stands: nothing to play, still decoding, ready, or it failed to load.
enum class PadSoundState : std::uint8_t { None, Decoding, Ready, Failed };

// An immutable snapshot of the table that the real-time side plays. It owns the pads' decoded
// sounds, so a sound lives as long as some snapshot a voice may still read.
struct LiveTable {
    std::uint64_t generation = 0;
    // Counts the times the window replaced the whole table (start-up, New, Open, the defaults):
    // the real-time side then silences every pad and takes each slot's WavePlaying from here.
    std::uint32_t replacement = 0;
    std::array<bool, kSlotCount> wavePlaying{};
    std::array<LiveSlot, kSlotCount> notes{};
    std::array<std::shared_ptr<const SampleBuffer>, kPadCount> sounds{};
    std::array<PadSoundState, kPadCount> soundStates{};

    const LiveSlot& slot(int note) const { return notes[static_cast<std::size_t>(note)]; }
    PadSoundState soundState(int pad) const {
        return soundStates[static_cast<std::size_t>(pad - kFirstPad)];
    }
    const SampleBuffer* sound(int pad) const {
        return sounds[static_cast<std::size_t>(pad - kFirstPad)].get();
    }
};

}  // namespace oq
