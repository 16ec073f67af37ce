#include "components/jack/jack_cycle.h"

#include "components/audio/devices/audio_device.h"

#include <algorithm>
#include <limits>

namespace oq {

// JACK tells when the cycle began and when the next one will, on its own clock
// (CLOCK_MONOTONIC_RAW, which runs apart from steady_clock), and the two clocks read side by
// side now give the difference between them. Consecutive cycles meet exactly, so every time
// falls into one cycle.
JackCycle steadyCycleTimes(jack_client_t* client, std::uint32_t frames) {
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    // Of three tries, the pair of readings taken closest together: a busy machine may hold the
    // thread up between two reads.
    std::int64_t before = steadyNowNs(), jackNow = 0, after = before;
    std::int64_t closest = std::numeric_limits<std::int64_t>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::int64_t first = steadyNowNs();
        const auto jack = static_cast<std::int64_t>(jack_get_time());
        const std::int64_t last = steadyNowNs();
        if (last - first < closest) {
            closest = last - first;
            before = first;
            after = last;
            jackNow = jack;
        }
    }
    const std::int64_t rate = std::max<jack_nframes_t>(1, jack_get_sample_rate(client));
    JackCycle cycle{before, std::max<std::int64_t>(1, frames * kNsPerSecond / rate),
                    std::max<std::int64_t>(1, frames)};
    jack_nframes_t frame = 0;
    jack_time_t start = 0, next = 0;
    float periodUsecs = 0;
    if (jack_get_cycle_times(client, &frame, &start, &next, &periodUsecs) != 0 || next <= start)
        return cycle;
    cycle.startNs =
        static_cast<std::int64_t>(start) * 1000 + (before + (after - before) / 2) - jackNow * 1000;
    // A cycle never begins after its callback does. JACK's estimate of the cycle's time runs
    // ahead by up to ~80 ms for seconds after a busy machine held the server up; messages due
    // by the steady clock would then miss their cycle.
    cycle.startNs = std::min(cycle.startNs, before);
    cycle.lengthNs = static_cast<std::int64_t>(next - start) * 1000;
    return cycle;
}

}  // namespace oq
