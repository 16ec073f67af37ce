#include "engine/live/live_table.h"

#include "base/midi_bytes.h"
#include "base/text_values.h"
#include "engine/note_slots.h"

#include <algorithm>

namespace oq {

namespace {

// A data byte from a slot's text; out-of-range text never turns into another kind of byte.
std::uint8_t DataByte(const QString& text) {
    return static_cast<std::uint8_t>(std::clamp(LenientNumber(text), 0, 127));
}

PlayMode ReadPlayMode(const QString& text) {
    if (text == QLatin1String("0")) return PlayMode::Once;
    if (text == QLatin1String("1")) return PlayMode::OnceNoRetrigger;
    if (text == QLatin1String("2")) return PlayMode::HoldToPlay;
    if (text == QLatin1String("3")) return PlayMode::Toggle;
    return PlayMode::None;
}

}  // namespace

LiveSlot ReadLiveSlot(const NoteSlot& slot) {
    LiveSlot live;
    if (slot.NoteFunction == QLatin1String("0")) {
        live.function = SlotFunction::Midi;
    } else if (slot.NoteFunction == QLatin1String("1")) {
        live.function = SlotFunction::Wave;
    }

    const int channel = LenientNumber(slot.MidiChannel);
    live.midi.channelValid = channel >= 0 && channel < midi::kChannelCount;
    live.midi.channel = static_cast<std::uint8_t>(live.midi.channelValid ? channel : 0);
    live.midi.note = DataByte(slot.MidiNoteNumber);
    live.midi.velocity = DataByte(slot.MidiVelocity);
    live.midi.patch = DataByte(slot.MidiPatch);
    live.midi.bank = DataByte(slot.MidiBank);
    live.midi.pan = DataByte(slot.MidiPan);

    live.wave.mode = ReadPlayMode(slot.WavePlayMode);
    // Only "False" unassigns: a pad whose field says anything else tries its file.
    live.wave.assigned = slot.WaveAssigned != QLatin1String("False");
    const std::optional<int> frequency = StrictWholeNumber(slot.WaveFrequency);
    const std::optional<bool> looped = StrictBoolean(slot.WaveLooped);
    const std::optional<int> volume = StrictWholeNumber(slot.WaveVolume);
    const std::optional<int> pan = StrictWholeNumber(slot.WavePan);
    live.wave.startable = frequency && looped && volume && pan;
    // 0 plays at the file's own rate; other rates stay where the mixer can play them.
    live.wave.frequency = frequency.value_or(0) <= 0 ? 0 : std::clamp(*frequency, 100, 100000);
    live.wave.looped = looped.value_or(false);
    live.wave.volume = volume.value_or(0);
    live.wave.pan = pan.value_or(0);
    return live;
}

}  // namespace oq
