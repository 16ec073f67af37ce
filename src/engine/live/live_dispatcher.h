#pragma once

#include "base/pads.h"
#include "components/midi/short_message.h"
#include "engine/live/live_events.h"

#include <array>
#include <cstdint>

namespace oq {

class WaveMixer;
struct LiveTable;
struct SampleBuffer;

// Where the real-time side's MIDI Out messages and notices go, at the frame being handled.
class LiveOutputs {
  public:
    virtual ~LiveOutputs() = default;
    virtual void sendMidi(const ShortMessage& message) noexcept = 0;
    virtual void notify(const LiveNotice& notice) noexcept = 0;
};

// The rules of ProcessInputData on the real-time side: a MIDI slot sends its note, a wave pad
// starts or stops its sound by its play mode. It owns every slot's WavePlaying and whether each
// pad's voice was started; the window learns of each change through a notice. All calls come
// from the one thread that renders the mixer's periods, at the frame the mixer has reached.
class LiveDispatcher {
  public:
    explicit LiveDispatcher(WaveMixer& mixer) : mixer_(mixer) {}

    // At the start of a period, with the table it plays from: a replaced table silences every
    // pad and brings its own WavePlaying; a pad given another sound stops; a start that waited
    // for its sound begins now, or fails.
    void adopt(const LiveTable& table, LiveOutputs& out) noexcept;
    void handle(const LiveTable& table, const LiveEvent& event, LiveOutputs& out) noexcept;
    // The voices whose sounds ended by themselves (bit v for the pad 57 + v).
    void voicesEnded(std::uint32_t voices, LiveOutputs& out) noexcept;
    // The device stopped and every sound with it.
    void cutOff(LiveOutputs& out) noexcept;

  private:
    static constexpr std::size_t padIndex(int note) {
        return static_cast<std::size_t>(note - kFirstPad);
    }

    void ProcessInputData(const LiveTable& table, int status, int note, int velocity,
                          LiveOutputs& out) noexcept;
    void sendMidiNote(const LiveTable& table, int note, int velocity, LiveOutputs& out) noexcept;
    void playWaveSound(const LiveTable& table, int note, int velocity, LiveOutputs& out) noexcept;
    void PlayWave(const LiveTable& table, int note, int velocity, LiveOutputs& out) noexcept;
    // The other pads of the note's choke group stop where the note starts.
    void choke(const LiveTable& table, int note, LiveOutputs& out) noexcept;
    void StopWave(int note, LiveOutputs& out) noexcept;
    bool startVoice(const LiveTable& table, int note) noexcept;
    void fail(int note, LiveOutputs& out) noexcept;
    void setPlaying(int note, bool playing, LiveOutputs& out) noexcept;

    WaveMixer& mixer_;
    std::array<bool, kSlotCount> playing_{};  // each slot's WavePlaying
    std::array<bool, kPadCount> active_{};    // started, sounding or waiting for its sound
    std::array<bool, kPadCount> waiting_{};   // started while its sound still decodes
    std::array<const SampleBuffer*, kPadCount> sounds_{};  // each pad's sound in the table
    std::array<std::uint8_t, kPadCount> velocities_{};     // of each pad's latest start
    // The note-on each MIDI slot sent last and has not ended (channel and note; channel -1:
    // none), so its note-off reaches that note even when a transpose changed the slot since.
    struct SentNote {
        std::int8_t channel = -1;
        std::uint8_t note = 0;
    };
    std::array<SentNote, kSlotCount> sent_{};
    std::uint64_t generation_ = 0;
    std::uint32_t replacement_ = 0;
    bool adoptedAny_ = false;
};

}  // namespace oq
