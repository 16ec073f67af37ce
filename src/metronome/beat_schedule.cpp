#include "metronome/beat_schedule.h"

#include <cmath>

namespace oq {

void BeatSchedule::start(Clock::time_point start, Clock::duration interval) {
    anchor_ = start;
    interval_ = interval;
    beats_ = 1;
}

bool BeatSchedule::due(Clock::time_point now) {
    if (now < nextBeat()) return false;
    ++beats_;
    return true;
}

void BeatSchedule::changeInterval(Clock::duration interval) {
    anchor_ = nextBeat();
    beats_ = 0;
    interval_ = interval;
}

int metronomeIntervalMs(int beatsPerMinute) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<int>(std::nearbyint(1000.0 / (beatsPerMinute / 60.0)));
}

}  // namespace oq
