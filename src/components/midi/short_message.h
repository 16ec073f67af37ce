#pragma once

#include <cstdint>

namespace oq {

// A three-byte MIDI channel message; a missing data byte of a shorter message reads as 0.
struct ShortMessage {
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    bool operator==(const ShortMessage&) const = default;
};

// A message at a frame of the period being processed.
struct TimedMidi {
    int offset = 0;
    ShortMessage message;
};

}  // namespace oq
