#include "engine/live/live_dispatcher.h"

#include "base/midi_bytes.h"
#include "components/audio/playback/wave_mixer.h"
#include "engine/live/live_table.h"

namespace oq {

namespace {

bool IsNoteOff(int status) {
    return midi::Kind(status) == midi::kNoteOff;
}
bool IsNoteMessage(int status) {
    return midi::Kind(status) == midi::kNoteOff || midi::Kind(status) == midi::kNoteOn;
}
std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

}  // namespace

void LiveDispatcher::SetPlaying(int note, bool playing, LiveOutputs& out) noexcept {
    bool& flag = playing_[static_cast<std::size_t>(note)];
    if (flag == playing) return;
    flag = playing;
    out.notify(LiveNotice{LiveNotice::Playing, Byte(note), playing, replacement_});
}

void LiveDispatcher::adopt(const LiveTable& table, LiveOutputs& out) noexcept {
    if (!adoptedAny_ || table.replacement != replacement_) {
        adoptedAny_ = true;
        replacement_ = table.replacement;
        for (int note = kFirstPad; note <= kLastPad; ++note) {
            mixer_.stopNow(note - kFirstPad);
            active_[Pad(note)] = waiting_[Pad(note)] = false;
        }
        playing_ = table.wavePlaying;
        for (int note = kFirstPad; note <= kLastPad; ++note) sounds_[Pad(note)] = table.sound(note);
    }
    if (table.generation == generation_) return;
    generation_ = table.generation;
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        const std::size_t pad = Pad(note);
        const SampleBuffer* sound = table.sound(note);
        const bool changed = std::exchange(sounds_[pad], sound) != sound;
        if (waiting_[pad]) {
            // A start that waited for its sound: it plays from here, or fails as at the press.
            const PadSoundState state = table.soundState(note);
            if (state == PadSoundState::Decoding) continue;
            waiting_[pad] = false;
            if (state != PadSoundState::Ready || !StartVoice(table, note)) {
                active_[pad] = false;
                Fail(note, out);
            }
        } else if (changed && active_[pad]) {
            // Another sound for the pad: what played of the old one stops.
            StopWave(note, out);
        }
    }
}

void LiveDispatcher::handle(const LiveTable& table, const LiveEvent& event,
                            LiveOutputs& out) noexcept {
    switch (event.kind) {
        case LiveEvent::Note:
            ProcessInputData(table, event.status, event.note, event.velocity, out);
            // A pad's key follows the plain note messages of the first channel.
            if (event.fromMidiIn && event.status == midi::kNoteOn) {
                out.notify(
                    LiveNotice{LiveNotice::KeyShown, event.note, event.velocity > 0, replacement_});
            } else if (event.fromMidiIn && event.status == midi::kNoteOff) {
                out.notify(LiveNotice{LiveNotice::KeyShown, event.note, false, replacement_});
            }
            break;
        case LiveEvent::StopPad:
            StopWave(event.note, out);
            if (IsSlot(event.note)) SetPlaying(event.note, false, out);
            break;
        case LiveEvent::StopAllPads:
            for (int note = kFirstPad; note <= kLastPad; ++note) StopWave(note, out);
            break;
    }
}

void LiveDispatcher::ProcessInputData(const LiveTable& table, int status, int note, int velocity,
                                      LiveOutputs& out) noexcept {
    if (!IsSlot(note)) return;
    if (IsNoteOff(status)) velocity = 0;
    switch (table.slot(note).function) {
        case SlotFunction::Midi:
            if (IsNoteMessage(status)) SendMidiNote(table, note, velocity, out);
            break;
        case SlotFunction::Wave:
            PlayWaveSound(table, note, velocity, out);
            break;
        case SlotFunction::Silent:
            break;
    }
}

// Bank, program and pan go before every note-on, so the sound module is always set for the
// slot however other slots left it. The incoming velocity only tells note-on from note-off.
void LiveDispatcher::SendMidiNote(const LiveTable& table, int note, int velocity,
                                  LiveOutputs& out) noexcept {
    const LiveSlot::Midi& slot = table.slot(note).midi;
    SentNote& sent = sent_[static_cast<std::size_t>(note)];
    if (velocity == 0 && sent.channel >= 0) {
        out.sendMidi({Byte(midi::Status(midi::kNoteOn, sent.channel)), sent.note, 0});
        sent = SentNote{};
        return;
    }
    if (!slot.channelValid) return;
    const std::uint8_t noteOn = Byte(midi::Status(midi::kNoteOn, slot.channel));
    if (velocity == 0) {
        out.sendMidi({noteOn, slot.note, 0});
        return;
    }
    sent = SentNote{static_cast<std::int8_t>(slot.channel), slot.note};
    const std::uint8_t controller = Byte(midi::Status(midi::kController, slot.channel));
    out.sendMidi({controller, Byte(midi::kBankSelectController), slot.bank});
    out.sendMidi({Byte(midi::Status(midi::kProgramChange, slot.channel)), slot.patch, 0});
    out.sendMidi({controller, Byte(midi::kPanController), slot.pan});
    out.sendMidi({noteOn, slot.note, slot.velocity});
}

// The play mode decides; the status is not looked at, only whether the velocity is 0.
void LiveDispatcher::PlayWaveSound(const LiveTable& table, int note, int velocity,
                                   LiveOutputs& out) noexcept {
    const bool playing = playing_[static_cast<std::size_t>(note)];
    switch (table.slot(note).wave.mode) {
        case PlayMode::Once:  // a new press starts it again
            if (velocity == 0) return;
            if (playing) {
                StopWave(note, out);
                SetPlaying(note, false, out);
            }
            PlayWave(table, note, velocity, out);
            break;
        case PlayMode::OnceNoRetrigger:  // presses while it sounds are ignored
            // A note-off never starts a sound, even after the wave has ended by itself.
            if (velocity != 0 && !playing) PlayWave(table, note, velocity, out);
            break;
        case PlayMode::HoldToPlay:  // looped while held
            if (velocity != 0) {
                PlayWave(table, note, velocity, out);
            } else {
                StopWave(note, out);
            }
            break;
        case PlayMode::Toggle:  // looped, each press toggles
            if (velocity == 0) return;
            if (!playing) {
                PlayWave(table, note, velocity, out);
                SetPlaying(note, true, out);
            } else {
                StopWave(note, out);
                SetPlaying(note, false, out);
            }
            break;
        case PlayMode::None:
            break;
    }
}

// Starts the pad's sound, or stops it when it was started already. A pad without an assigned
// file does nothing; a sound still decoding starts once it is ready.
void LiveDispatcher::PlayWave(const LiveTable& table, int note, int velocity,
                              LiveOutputs& out) noexcept {
    if (!IsPad(note) || !table.slot(note).wave.assigned) return;
    const std::size_t pad = Pad(note);
    if (active_[pad]) {
        mixer_.stopNow(static_cast<int>(pad));
        active_[pad] = waiting_[pad] = false;
        SetPlaying(note, false, out);
        return;
    }
    const PadSoundState state = table.soundState(note);
    if (!table.slot(note).wave.startable ||
        (state != PadSoundState::Ready && state != PadSoundState::Decoding)) {
        Fail(note, out);
        return;
    }
    Choke(table, note, out);
    SetPlaying(note, true, out);
    active_[pad] = true;
    velocities_[pad] = Byte(velocity);
    if (state == PadSoundState::Decoding) {
        waiting_[pad] = true;
    } else {
        StartVoice(table, note);
    }
}

bool LiveDispatcher::StartVoice(const LiveTable& table, int note) noexcept {
    const LiveSlot::Wave& wave = table.slot(note).wave;
    WaveMixer::VoiceStart start;
    start.buffer = table.sound(note);
    start.generation = table.generation;
    start.volume = wave.volume;
    start.pan = wave.pan;
    start.rate = wave.frequency;
    start.looping = wave.looped;
    start.level = VelocityLevel(wave.velocity, velocities_[Pad(note)]);
    if (start.buffer == nullptr || !wave.startable) return false;
    mixer_.startNow(static_cast<int>(Pad(note)), start);
    return true;
}

// Nothing sounds, so the pad must not look as if it did: a once-only pad would otherwise never
// try again, even after its file is back. The window says why.
void LiveDispatcher::Fail(int note, LiveOutputs& out) noexcept {
    SetPlaying(note, false, out);
    out.notify(LiveNotice{LiveNotice::StartFailed, Byte(note), false, replacement_});
}

// At the new pad's frame, each pad of its group that sounds, or waits for its sound, stops with
// the mixer's short fade, as a stop of its own would.
void LiveDispatcher::Choke(const LiveTable& table, int note, LiveOutputs& out) noexcept {
    const int group = table.slot(note).wave.chokeGroup;
    if (group == 0) return;
    for (int other = kFirstPad; other <= kLastPad; ++other) {
        if (other != note && table.slot(other).wave.chokeGroup == group) StopWave(other, out);
    }
}

void LiveDispatcher::StopWave(int note, LiveOutputs& out) noexcept {
    if (!IsPad(note)) return;
    const std::size_t pad = Pad(note);
    if (!active_[pad]) return;
    mixer_.stopNow(static_cast<int>(pad));
    active_[pad] = waiting_[pad] = false;
    SetPlaying(note, false, out);
}

void LiveDispatcher::voicesEnded(std::uint32_t voices, LiveOutputs& out) noexcept {
    for (int note = kFirstPad; note <= kLastPad && voices != 0; ++note) {
        const std::uint32_t bit = 1u << Pad(note);
        if ((voices & bit) == 0) continue;
        voices &= ~bit;
        if (!active_[Pad(note)]) continue;
        active_[Pad(note)] = false;
        SetPlaying(note, false, out);
    }
}

void LiveDispatcher::cutOff(LiveOutputs& out) noexcept {
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        const std::size_t pad = Pad(note);
        if (!active_[pad]) continue;
        active_[pad] = waiting_[pad] = false;
        SetPlaying(note, false, out);
    }
}

}  // namespace oq
