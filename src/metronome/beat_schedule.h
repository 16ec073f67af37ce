#pragma once

#include <chrono>
#include <cstdint>

namespace oq {

// When the metronome's beats fall: beat n at start + n x interval, counted afresh from the next
// beat when the interval changes. Every beat is computed from the anchor, never from the moment
// the one before was played, so a late wake-up delays that beat alone and nothing adds up.
class BeatSchedule {
  public:
    using Clock = std::chrono::steady_clock;

    // The first beat one interval after `start`, as a timer's first tick comes.
    void start(Clock::time_point start, Clock::duration interval);
    Clock::time_point nextBeat() const { return anchor_ + beats_ * interval_; }
    // True when the next beat is due at `now`: it is then played, and the one after it is next.
    bool due(Clock::time_point now);
    // The beat already due keeps its time; the new interval counts from it.
    void changeInterval(Clock::duration interval);
    Clock::duration interval() const { return interval_; }

  private:
    Clock::time_point anchor_{};
    Clock::duration interval_{};
    std::int64_t beats_ = 1;
};

// The beat's interval in whole milliseconds for a tempo in beats per minute, the nearest to
// 60000 / tempo with a half going to the even neighbour: 120 gives 500, 70 gives 857.
int metronomeIntervalMs(int beatsPerMinute);

}  // namespace oq
