#include "engine/live/live_table.h"

#include "base/midi_bytes.h"

#include <algorithm>

namespace oq {

namespace {

// A data byte from a slot's number; out-of-range numbers never turn into another kind of byte.
std::uint8_t dataByte(const Stored<int>& number) {
    return static_cast<std::uint8_t>(std::clamp(number.value(), 0, 127));
}

}  // namespace

LiveSlot readLiveSlot(const NoteSlot& slot) {
    LiveSlot live;
    live.function = slot.NoteFunction.value();

    const int channel = slot.MidiChannel.value();
    live.midi.channelValid = channel >= 0 && channel < midi::kChannelCount;
    live.midi.channel = static_cast<std::uint8_t>(live.midi.channelValid ? channel : 0);
    live.midi.note = dataByte(slot.MidiNoteNumber);
    live.midi.velocity = dataByte(slot.MidiVelocity);
    live.midi.patch = dataByte(slot.MidiPatch);
    live.midi.bank = dataByte(slot.MidiBank);
    live.midi.pan = dataByte(slot.MidiPan);

    live.wave.mode = slot.WavePlayMode.value();
    live.wave.assigned = slot.WaveAssigned.value();
    // A start needs exact values: a setup file's "abc" volume fails as a missing file would.
    live.wave.startable = slot.WaveFrequency.exact() && slot.WaveLooped.exact() &&
                          slot.WaveVolume.exact() && slot.WavePan.exact();
    const int frequency = slot.WaveFrequency.exact() ? slot.WaveFrequency.value() : 0;
    // 0 plays at the file's own rate; other rates stay where the mixer can play them.
    live.wave.frequency = frequency <= 0 ? 0 : std::clamp(frequency, 100, 100000);
    live.wave.looped = slot.WaveLooped.exact() && slot.WaveLooped.value();
    live.wave.volume = slot.WaveVolume.exact() ? slot.WaveVolume.value() : 0;
    live.wave.pan = slot.WavePan.exact() ? slot.WavePan.value() : 0;
    live.wave.velocity = velocityOf(slot);
    live.wave.chokeGroup = chokeGroupOf(slot);
    return live;
}

}  // namespace oq
