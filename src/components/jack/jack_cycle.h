#pragma once

#include <jack/jack.h>

#include <cstdint>

namespace oq {

// A JACK cycle on the steady clock: when its first frame is, and how long its frames last.
struct JackCycle {
    std::int64_t startNs = 0;
    std::int64_t lengthNs = 1;
    std::int64_t frames = 1;

    // The steady-clock time of frame `offset` of the cycle.
    std::int64_t frameNs(std::int64_t offset) const { return startNs + offset * lengthNs / frames; }
};

// The cycle `client`'s process callback serves now (`frames` long), called from that callback.
// Real-time safe: it reads clocks only.
JackCycle steadyCycleTimes(jack_client_t* client, std::uint32_t frames);

}  // namespace oq
