#include "engine/live/live_dispatcher.h"

#include "base/midi_bytes.h"
#include "components/audio/playback/wave_mixer.h"
#include "engine/live/live_table.h"

namespace oq {

namespace {

bool isNoteOff(int status) {
    return midi::kind(status) == midi::kNoteOff;
}
bool isNoteMessage(int status) {
    return midi::kind(status) == midi::kNoteOff || midi::kind(status) == midi::kNoteOn;
}
std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

}  // namespace

void LiveDispatcher::setPlaying(int note, bool playing, LiveOutputs& out) noexcept {
    bool& flag = playing_[static_cast<std::size_t>(note)];
    if (flag == playing) return;
    flag = playing;
    out.notify(LiveNotice{LiveNotice::Playing, byte(note), playing, replacement_});
}

void LiveDispatcher::adopt(const LiveTable& table, LiveOutputs& out) noexcept {
    if (!adoptedAny_ || table.replacement != replacement_) {
        adoptedAny_ = true;
        replacement_ = table.replacement;
        for (int note = kFirstPad; note <= kLastPad; ++note) {
            mixer_.stopNow(note - kFirstPad);
            active_[padIndex(note)] = waiting_[padIndex(note)] = false;
        }
        playing_ = table.wavePlaying;
        for (int note = kFirstPad; note <= kLastPad; ++note)
            sounds_[padIndex(note)] = table.sound(note);
    }
    if (table.generation == generation_) return;
    generation_ = table.generation;
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        const std::size_t pad = padIndex(note);
        const SampleBuffer* sound = table.sound(note);
        const bool changed = std::exchange(sounds_[pad], sound) != sound;
        if (waiting_[pad]) {
            // A start that waited for its sound: it plays from here, or fails as at the press.
            const PadSoundState state = table.soundState(note);
            if (state == PadSoundState::Decoding) continue;
            waiting_[pad] = false;
            if (state != PadSoundState::Ready || !startVoice(table, note)) {
                active_[pad] = false;
                fail(note, out);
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
            if (isSlot(event.note)) setPlaying(event.note, false, out);
            break;
        case LiveEvent::StopAllPads:
            for (int note = kFirstPad; note <= kLastPad; ++note) StopWave(note, out);
            break;
    }
}

void LiveDispatcher::ProcessInputData(const LiveTable& table, int status, int note, int velocity,
                                      LiveOutputs& out) noexcept {
    if (!isSlot(note)) return;
    if (isNoteOff(status)) velocity = 0;
    switch (table.slot(note).function) {
        case SlotFunction::Midi:
            if (isNoteMessage(status)) sendMidiNote(table, note, velocity, out);
            break;
        case SlotFunction::Wave:
            playWaveSound(table, note, velocity, out);
            break;
        case SlotFunction::Silent:
            break;
    }
}

// Bank, program and pan go before every note-on, so the sound module is always set for the
// slot however other slots left it. The incoming velocity only tells note-on from note-off.
void LiveDispatcher::sendMidiNote(const LiveTable& table, int note, int velocity,
                                  LiveOutputs& out) noexcept {
    const LiveSlot::Midi& slot = table.slot(note).midi;
    SentNote& sent = sent_[static_cast<std::size_t>(note)];
    if (velocity == 0 && sent.channel >= 0) {
        out.sendMidi({byte(midi::status(midi::kNoteOn, sent.channel)), sent.note, 0});
        sent = SentNote{};
        return;
    }
    if (!slot.channelValid) return;
    const std::uint8_t noteOn = byte(midi::status(midi::kNoteOn, slot.channel));
    if (velocity == 0) {
        out.sendMidi({noteOn, slot.note, 0});
        return;
    }
    sent = SentNote{static_cast<std::int8_t>(slot.channel), slot.note};
    const std::uint8_t controller = byte(midi::status(midi::kController, slot.channel));
    out.sendMidi({controller, byte(midi::kBankSelectController), slot.bank});
    out.sendMidi({byte(midi::status(midi::kProgramChange, slot.channel)), slot.patch, 0});
    out.sendMidi({controller, byte(midi::kPanController), slot.pan});
    out.sendMidi({noteOn, slot.note, slot.velocity});
}

// The play mode decides; the status is not looked at, only whether the velocity is 0.
void LiveDispatcher::playWaveSound(const LiveTable& table, int note, int velocity,
                                   LiveOutputs& out) noexcept {
    const bool playing = playing_[static_cast<std::size_t>(note)];
    switch (table.slot(note).wave.mode) {
        case PlayMode::Once:  // a new press starts it again
            if (velocity == 0) return;
            if (playing) {
                StopWave(note, out);
                setPlaying(note, false, out);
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
                setPlaying(note, true, out);
            } else {
                StopWave(note, out);
                setPlaying(note, false, out);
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
    if (!isPad(note) || !table.slot(note).wave.assigned) return;
    const std::size_t pad = padIndex(note);
    if (active_[pad]) {
        mixer_.stopNow(static_cast<int>(pad));
        active_[pad] = waiting_[pad] = false;
        setPlaying(note, false, out);
        return;
    }
    const PadSoundState state = table.soundState(note);
    if (!table.slot(note).wave.startable ||
        (state != PadSoundState::Ready && state != PadSoundState::Decoding)) {
        fail(note, out);
        return;
    }
    choke(table, note, out);
    setPlaying(note, true, out);
    active_[pad] = true;
    velocities_[pad] = byte(velocity);
    if (state == PadSoundState::Decoding) {
        waiting_[pad] = true;
    } else {
        startVoice(table, note);
    }
}

bool LiveDispatcher::startVoice(const LiveTable& table, int note) noexcept {
    const LiveSlot::Wave& wave = table.slot(note).wave;
    WaveMixer::VoiceStart start;
    start.buffer = table.sound(note);
    start.generation = table.generation;
    start.volume = wave.volume;
    start.pan = wave.pan;
    start.rate = wave.frequency;
    start.looping = wave.looped;
    start.level = velocityLevel(wave.velocity, velocities_[padIndex(note)]);
    if (start.buffer == nullptr || !wave.startable) return false;
    mixer_.startNow(static_cast<int>(padIndex(note)), start);
    return true;
}

// Nothing sounds, so the pad must not look as if it did: a once-only pad would otherwise never
// try again, even after its file is back. The window says why.
void LiveDispatcher::fail(int note, LiveOutputs& out) noexcept {
    setPlaying(note, false, out);
    out.notify(LiveNotice{LiveNotice::StartFailed, byte(note), false, replacement_});
}

// At the new pad's frame, each pad of its group that sounds, or waits for its sound, stops with
// the mixer's short fade, as a stop of its own would.
void LiveDispatcher::choke(const LiveTable& table, int note, LiveOutputs& out) noexcept {
    const int group = table.slot(note).wave.chokeGroup;
    if (group == 0) return;
    for (int other = kFirstPad; other <= kLastPad; ++other) {
        if (other != note && table.slot(other).wave.chokeGroup == group) StopWave(other, out);
    }
}

void LiveDispatcher::StopWave(int note, LiveOutputs& out) noexcept {
    if (!isPad(note)) return;
    const std::size_t pad = padIndex(note);
    if (!active_[pad]) return;
    mixer_.stopNow(static_cast<int>(pad));
    active_[pad] = waiting_[pad] = false;
    setPlaying(note, false, out);
}

void LiveDispatcher::voicesEnded(std::uint32_t voices, LiveOutputs& out) noexcept {
    for (int note = kFirstPad; note <= kLastPad && voices != 0; ++note) {
        const std::uint32_t bit = 1u << padIndex(note);
        if ((voices & bit) == 0) continue;
        voices &= ~bit;
        if (!active_[padIndex(note)]) continue;
        active_[padIndex(note)] = false;
        setPlaying(note, false, out);
    }
}

void LiveDispatcher::cutOff(LiveOutputs& out) noexcept {
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        const std::size_t pad = padIndex(note);
        if (!active_[pad]) continue;
        active_[pad] = waiting_[pad] = false;
        setPlaying(note, false, out);
    }
}

}  // namespace oq
