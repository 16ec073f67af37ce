#pragma once

#include "metronome/beat_schedule.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace oq {

// Plays the beats of a BeatSchedule on a thread of its own, against the steady clock, so that a
// busy user-interface thread (a redraw, an edit, a file dialog) neither delays nor skips one.
// Each beat is handed over `lead` before its time, with its time, so that what sends it can
// place it exactly. Controlled from one thread; the lock it takes only guards the schedule,
// never a send.
class BeatThread {
  public:
    using Clock = BeatSchedule::Clock;

    // `beat` runs on the beat thread `lead` before every beat, given the beat's time, and must
    // not wait for anything.
    explicit BeatThread(std::function<void(Clock::time_point)> beat,
                        Clock::duration lead = Clock::duration::zero());
    ~BeatThread();
    BeatThread(const BeatThread&) = delete;
    BeatThread& operator=(const BeatThread&) = delete;

    // The first beat one interval from now.
    void Start(Clock::duration interval);
    // From the beat already due on.
    void ChangeInterval(Clock::duration interval);
    // Returns once the thread has ended; no beat follows.
    void Stop();
    bool running() const { return thread_.joinable(); }

  private:
    void Run();

    std::function<void(Clock::time_point)> beat_;
    Clock::duration lead_;
    std::mutex mutex_;
    std::condition_variable wake_;
    BeatSchedule schedule_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace oq
