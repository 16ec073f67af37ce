#pragma once

#include "metronome/beat_schedule.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace oq {

class LinkSession;

// Plays the beats of a BeatSchedule on a thread of its own, against the steady clock, so that a
// busy user-interface thread (a redraw, an edit, a file dialog) neither delays nor skips one.
// Or, while it follows a Link session, on the session's whole beats. Between two beats it may
// tick evenly (MIDI clock's 24 a beat). Each tick is handed over `lead` before its time, with
// its time, so that what sends it can place it exactly. Controlled from one thread; the lock it
// takes only guards the schedule, never a send.
class BeatThread {
  public:
    using Clock = BeatSchedule::Clock;
    // Where a session's bar begins, in beats: its whole beats are the beats.
    static constexpr double kQuantum = 4.0;

    // `tick` runs on the beat thread `lead` before every tick, given its time and whether it is
    // a beat, and must not wait for anything.
    explicit BeatThread(std::function<void(Clock::time_point, bool onBeat)> tick,
                        Clock::duration lead = Clock::duration::zero());
    ~BeatThread();
    BeatThread(const BeatThread&) = delete;
    BeatThread& operator=(const BeatThread&) = delete;

    // The first beat one interval from now, or the session's next beat while following one.
    void start(Clock::duration interval);
    // From the beat already due on.
    void changeInterval(Clock::duration interval);
    // The beats fall on `session`'s beats from its next one on; null goes back to the
    // schedule, the next beat one interval from now. The session must stay until then.
    void follow(const LinkSession* session);
    // Ticks a beat, the beat itself counted: 1 is the beats alone. From any thread.
    void setTicksPerBeat(int ticks) { ticksPerBeat_.store(ticks); }
    // Returns once the thread has ended; no beat follows.
    void stop();
    bool running() const { return thread_.joinable(); }

  private:
    void run();
    // The next tick's time; `onBeat` says whether it is a beat.
    Clock::time_point nextTick(Clock::time_point now, bool& onBeat);
    void played(bool onBeat, Clock::time_point time);

    std::function<void(Clock::time_point, bool)> tick_;
    Clock::duration lead_;
    std::atomic<int> ticksPerBeat_{1};
    std::mutex mutex_;
    std::condition_variable wake_;
    BeatSchedule schedule_;
    const LinkSession* session_ = nullptr;
    double sessionBeat_ = 0;  // the session's next beat
    bool sessionFound_ = false;
    bool afterBeat_ = false;  // a beat was played, at lastBeat_, and `ticks_` ticks after it
    Clock::time_point lastBeat_{};
    int ticks_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace oq
