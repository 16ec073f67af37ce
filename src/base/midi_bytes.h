#pragma once

namespace oq {

// MIDI channel messages by their status byte: the kind in the high nibble, the channel (0..15)
// in the low one.
namespace midi {

inline constexpr int kNoteOff = 0x80;        // 128
inline constexpr int kNoteOn = 0x90;         // 144
inline constexpr int kPolyPressure = 0xA0;   // 160
inline constexpr int kController = 0xB0;     // 176
inline constexpr int kProgramChange = 0xC0;  // 192
inline constexpr int kChannelPressure = 0xD0;
inline constexpr int kPitchBend = 0xE0;
inline constexpr int kChannelCount = 16;

inline constexpr int kBankSelectController = 0;
inline constexpr int kMainVolumeController = 7;
inline constexpr int kPanController = 10;

// The status byte of a message kind on a channel.
constexpr int status(int kind, int channel) {
    return kind + channel;
}
// The kind of a channel message's status byte (the channel taken off).
constexpr int kind(int status) {
    return status & 0xF0;
}
constexpr bool isChannelMessage(int status) {
    return status >= kNoteOff && status < 0xF0;
}

}  // namespace midi

}  // namespace oq
