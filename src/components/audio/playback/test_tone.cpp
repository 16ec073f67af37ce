/*
 * Synthesises a short enveloped sine into a mono SampleBuffer and plays it once on the mixer's
 * player voice, after resetting that channel's settings.
 */
#include "components/audio/playback/test_tone.h"

#include "components/audio/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oq {

namespace {

constexpr double kHertz = 440.0;
constexpr double kSeconds = 0.3;
constexpr double kLevel = 0.5;
constexpr double kRampSeconds = 0.01;

}  // namespace

std::shared_ptr<const SampleBuffer> makeTestTone(int sampleRate) {
    auto tone = std::make_shared<SampleBuffer>();
    // At 48000 Hz: lround(0.3 * 48000) = 14400 frames and ramp = 480; the floor of 1 on ramp keeps
    // the divisions below finite at very low rates.
    const int frames = static_cast<int>(std::lround(kSeconds * sampleRate));
    const double ramp = std::max(1.0, kRampSeconds * sampleRate);
    tone->samples.resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // The smallest of the rising ramp, the falling ramp and 1, so the first and last samples
        // are exactly zero.
        const double envelope = std::min({1.0, i / ramp, (frames - 1 - i) / ramp});
        const double phase = 2.0 * std::numbers::pi * kHertz * i / sampleRate;
        tone->samples[static_cast<std::size_t>(i)] =
            static_cast<float>(kLevel * envelope * std::sin(phase));
    }
    tone->channels = 1;
    tone->sampleRate = sampleRate;
    tone->frames = frames;
    return tone;
}

bool playTestTone(AudioEngine& engine) {
    if (!engine.isRunning()) return false;
    // Through the player channel's own setters, so it knows what its voice is set to.
    MixerWaveChannel& player = engine.channels().player();
    // Zero frequency plays at the buffer's own rate, zero volume is 0 dB, zero pan is centre.
    player.setFrequency(0);
    player.setLooping(false);
    player.setVolume(0);
    player.setPan(0);
    // Made at the mixer's rate, so it plays without resampling.
    engine.mixer().start(WaveMixer::kPlayerVoice, makeTestTone(engine.mixer().deviceRate()));
    return true;
}

}  // namespace oq
