#pragma once

#include "components/audio/devices/audio_device.h"
#include "components/lockfree/spsc_queue.h"
#include "engine/live/live_dispatcher.h"
#include "engine/live/live_events.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace oq {

class LiveTableExchange;
class MidiOutputPort;
class WaveMixer;

// The real-time side of the program: what the sound device calls once a period. It takes the
// notes of the period (MIDI In that the device read at its frames, and the stamped events of the
// window and of a MIDI thread), plays each against the newest table at its own frame, and mixes
// the pads. Nothing here allocates, locks, logs or touches a file.
//
// A stamped event is placed one period after it arrived, at the matching frame: the latency is
// then one period, always the same, instead of anything up to a period.
class LiveSide : public AudioRenderer {
  public:
    static constexpr std::size_t kEventCapacity = 1024;
    static constexpr std::size_t kNoticeCapacity = 8192;

    LiveSide(WaveMixer& mixer, LiveTableExchange& tables, MidiOutputPort& midiOut);

    // Real-time side.
    void render(float* stereo, int frames) noexcept override;
    void process(float* stereo, int frames, const PeriodIo& io) noexcept override;

    // The window's events; false when the queue is full (the event is lost).
    bool postFromWindow(const LiveEvent& event) { return windowEvents_.push(event); }
    // A MIDI In thread's events (one such thread at a time).
    bool postFromMidiIn(const LiveEvent& event) { return midiEvents_.push(event); }
    bool midiInWaiting() const { return midiEvents_.size() > 0; }
    // While closed, MIDI In is dropped as it arrives (a file dialog is open).
    void setMidiInOpen(bool open) { midiInOpen_.store(open, std::memory_order_relaxed); }

    // Only while no device renders (tests, and a device that was stopped): handles the
    // window's waiting events at once, where the next period will begin.
    void dispatchNow() noexcept;
    // Only while no device renders: the device stopped and every sound with it.
    void cutOff() noexcept;

    // User-interface thread: the notices, oldest first.
    bool takeNotice(LiveNotice& notice) {
        if (!notices_.front(notice)) return false;
        notices_.pop();
        return true;
    }
    // Notices lost because the window did not take them for a long time.
    std::uint64_t lostNotices() const { return lostNotices_.load(std::memory_order_relaxed); }

  private:
    class Outputs;
    struct Placed {
        int offset;
        LiveEvent event;
    };

    // Takes the stamped events that fall in this period into `placed`.
    void place(SpscQueue<LiveEvent, kEventCapacity>& queue, const PeriodIo& io, int frames,
               bool midiIn) noexcept;
    void mergeRuns(std::size_t split) noexcept;

    WaveMixer& mixer_;
    LiveTableExchange& tables_;
    MidiOutputPort& midiOut_;
    LiveDispatcher dispatcher_;
    SpscQueue<LiveEvent, kEventCapacity> windowEvents_;
    SpscQueue<LiveEvent, kEventCapacity> midiEvents_;
    SpscQueue<LiveNotice, kNoticeCapacity> notices_;
    std::atomic<bool> midiInOpen_{true};
    std::atomic<std::uint64_t> lostNotices_{0};
    // The events of the period being processed (real-time side only).
    static constexpr std::size_t kPlacedCapacity = 2 * kEventCapacity + 512;
    std::array<Placed, kPlacedCapacity> placed_{};
    std::array<Placed, kPlacedCapacity> aside_{};
    std::size_t placedCount_ = 0;
};

}  // namespace oq
