#include "components/audio/playback/wave_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The hot loop is also built for AVX2 and chosen at load time where the processor has it: the
// VEX encoding avoids the penalties of mixing old SSE code with the AVX code of the C library.
// The choice runs while the program is being loaded, before the thread sanitizer is ready to
// watch it, so that build keeps the default alone.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__SANITIZE_THREAD__)
#define OQ_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define OQ_ALSO_FOR_AVX2
#endif

namespace oq {

namespace {

// Four-point, third-order Hermite interpolation between b and c at t in 0..1, in the form that
// needs the fewest operations.
inline float hermite(float a, float b, float c, float d, float t) {
    const float slope = 0.5f * (c - a);
    const float v = b - c;
    const float w = slope + v;
    const float cubic = w + v + 0.5f * (d - b);
    const float square = w + cubic;
    return ((cubic * t - square) * t + slope) * t + b;
}

// The envelope of the next frame of a sound: the fade-in's ramp up, times the fade-out's ramp
// down while it fades out, each counting its frames down. Empty once the fade-out has run out:
// the sound ends before that frame.
inline std::optional<float> fadeEnvelope(int& fadeIn, int& fadeOut, bool fadingOut,
                                         float fadeInStep, float fadeOutStep) noexcept {
    float envelope = 1.0f;
    if (fadeIn > 0) {
        // The very first frame already carries sound, so a pad answers without delay.
        --fadeIn;
        envelope = 1.0f - static_cast<float>(fadeIn) * fadeInStep;
    }
    if (fadingOut) {
        if (fadeOut <= 0) return std::nullopt;
        envelope *= static_cast<float>(fadeOut) * fadeOutStep;
        --fadeOut;
    }
    return envelope;
}

// Adds one frame to `frame` (left, right) at gains one step nearer their targets and at the
// envelope, and keeps the peaks of what it added.
inline void mixFrame(float left, float right, float envelope, float& gainL, float& gainR,
                     float leftStep, float rightStep, float* frame, float& peakL,
                     float& peakR) noexcept {
    gainL += leftStep;
    gainR += rightStep;
    const float outL = left * gainL * envelope;
    const float outR = right * gainR * envelope;
    frame[0] += outL;
    frame[1] += outR;
    peakL = std::max(peakL, std::fabs(outL));
    peakR = std::max(peakR, std::fabs(outR));
}

// One channel's sample at a frame index that may lie outside the sound: looped sounds wrap,
// others are silent before the start and after the end.
inline float sampleAt(const SampleBuffer& buffer, std::int64_t frame, int channel, bool looping) {
    if (frame < 0 || frame >= buffer.frames) {
        if (!looping || buffer.frames == 0) return 0.0f;
        frame %= buffer.frames;
        if (frame < 0) frame += buffer.frames;
    }
    return buffer.samples[static_cast<std::size_t>(frame * buffer.channels + channel)];
}

}  // namespace

WaveMixer::WaveMixer(int deviceRate)
    : deviceRate_(deviceRate),
      streamFrames_(static_cast<std::size_t>(FrameStream::kMostReadFrames) * 2) {
    setDeviceRate(deviceRate);
}

WaveMixer::~WaveMixer() = default;

void WaveMixer::setDeviceRate(int hertz) {
    deviceRate_ = std::max(hertz, 1000);
    // Short ramps keep starts and stops free of clicks: 1 ms in, 2 ms out.
    fadeInFrames_ = std::max(1, deviceRate_ / 1000);
    fadeOutFrames_ = std::max(1, deviceRate_ / 500);
}

void WaveMixer::gains(int volume, int pan, float& left, float& right) {
    volume = std::clamp(volume, -10000, 0);
    pan = std::clamp(pan, -10000, 10000);
    const float gain = std::pow(10.0f, static_cast<float>(volume) / 2000.0f);
    // The side away from the pan is attenuated by |pan| / 100 dB.
    const float away = std::pow(10.0f, -static_cast<float>(std::abs(pan)) / 2000.0f);
    left = pan > 0 ? gain * away : gain;
    right = pan < 0 ? gain * away : gain;
}

void WaveMixer::start(int voice, std::shared_ptr<const SampleBuffer> buffer) {
    if (voice < 0 || voice >= kVoices || !buffer) return;
    const std::uint32_t id = ++latestStart_[voice];
    const Command command{Command::Start, static_cast<std::uint8_t>(voice), id, buffer.get(),
                          nullptr};
    held_[voice].push_back(std::move(buffer));
    if (!commands_.push(command)) held_[voice].pop_back();
}

void WaveMixer::start(int voice, std::shared_ptr<const FrameStream> stream) {
    if (voice < 0 || voice >= kVoices || !stream) return;
    const std::uint32_t id = ++latestStart_[voice];
    const Command command{Command::Start, static_cast<std::uint8_t>(voice), id, nullptr,
                          stream.get()};
    held_[voice].push_back(std::move(stream));
    if (!commands_.push(command)) held_[voice].pop_back();
}

void WaveMixer::stop(int voice) {
    if (voice < 0 || voice >= kVoices) return;
    // A later start has a new id, so an end reported for this one is ignored.
    const std::uint32_t id = ++latestStart_[voice];
    commands_.push(Command{Command::Stop, static_cast<std::uint8_t>(voice), id, nullptr, nullptr});
}

void WaveMixer::setRate(int voice, int hertz) {
    if (voice >= 0 && voice < kVoices) controls_[voice].rate.store(std::max(hertz, 0));
}

void WaveMixer::setLooping(int voice, bool looping) {
    if (voice >= 0 && voice < kVoices) controls_[voice].looping.store(looping);
}

void WaveMixer::setVolumeAndPan(int voice, int volume, int pan) {
    if (voice < 0 || voice >= kVoices) return;
    float left = 1.0f, right = 1.0f;
    gains(volume, pan, left, right);
    controls_[voice].gainLeft.store(left);
    controls_[voice].gainRight.store(right);
}

void WaveMixer::resetWhileStopped() {
    commands_.clear();
    Event event{};
    while (events_.front(event)) events_.pop();
    for (int voice = 0; voice < kVoices; ++voice) {
        voices_[voice] = VoiceState{};
        held_[voice].clear();
        peaks_[voice].left.store(0.0f);
        peaks_[voice].right.store(0.0f);
        positions_[voice].store(0);
        ++latestStart_[voice];
    }
    ended_ = 0;
    for (auto& generation : generations_) generation.store(0, std::memory_order_release);
}

WaveMixer::Generations WaveMixer::generationsInUse() const {
    Generations generations{};
    for (std::size_t i = 0; i < generations.size(); ++i)
        generations[i] = generations_[i].load(std::memory_order_acquire);
    return generations;
}

void WaveMixer::report(const Event& event) noexcept {
    // A full queue loses the report: at worst a buffer is freed only at the next reset.
    events_.push(event);
}

// Only the queue's sounds are the user-interface thread's to free; a snapshot's belong to the
// snapshot.
void WaveMixer::release(int voice, Sound& sound) noexcept {
    if (sound.sounds() && sound.generation == 0) {
        report(
            Event{Event::Released, static_cast<std::uint8_t>(voice), sound.startId, sound.owner()});
    }
    sound = Sound{};
}

void WaveMixer::fadeOutCurrent(int voice) noexcept {
    VoiceState& state = voices_[voice];
    if (!state.current.sounds()) return;
    release(voice, state.tail);
    state.tail = state.current;
    state.tail.fadeOut = fadeOutFrames_;
    state.tail.fadeIn = 0;
    state.current = Sound{};
}

void WaveMixer::applyCommand(const Command& command) noexcept {
    VoiceState& state = voices_[command.voice];
    fadeOutCurrent(command.voice);
    if (command.kind == Command::Start) {
        Sound& sound = state.current;
        sound.buffer = command.buffer;
        sound.stream = command.stream;
        sound.startId = command.startId;
        sound.position = 0;
        sound.fadeIn = fadeInFrames_;
        const Controls& controls = controls_[command.voice];
        sound.gainLeft = controls.gainLeft.load(std::memory_order_relaxed);
        sound.gainRight = controls.gainRight.load(std::memory_order_relaxed);
    }
}

void WaveMixer::render(float* stereo, int frames) noexcept {
    beginPeriod(stereo, frames);
    renderUntil(frames);
    endPeriod();
}

void WaveMixer::beginPeriod(float* stereo, int frames) noexcept {
    std::memset(stereo, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    periodOut_ = stereo;
    periodFrames_ = frames;
    cursor_ = 0;
    periodPeakLeft_.fill(0.0f);
    periodPeakRight_.fill(0.0f);
    Command command{};
    while (commands_.front(command)) {
        commands_.pop();
        applyCommand(command);
    }
}

void WaveMixer::renderUntil(int offset) noexcept {
    offset = std::min(offset, periodFrames_);
    if (offset <= cursor_) return;
    for (int voice = 0; voice < kVoices; ++voice)
        renderVoice(voice, periodOut_ + 2 * cursor_, offset - cursor_);
    cursor_ = offset;
}

void WaveMixer::endPeriod() noexcept {
    renderUntil(periodFrames_);
    for (int voice = 0; voice < kVoices; ++voice) {
        peaks_[voice].left.store(periodPeakLeft_[voice], std::memory_order_relaxed);
        peaks_[voice].right.store(periodPeakRight_[voice], std::memory_order_relaxed);
        const VoiceState& state = voices_[voice];
        generations_[2 * voice].store(state.current.sounds() ? state.current.generation : 0,
                                      std::memory_order_release);
        generations_[2 * voice + 1].store(state.tail.sounds() ? state.tail.generation : 0,
                                          std::memory_order_release);
    }
    periodOut_ = nullptr;
}

void WaveMixer::startNow(int voice, const VoiceStart& start) noexcept {
    if (voice < 0 || voice >= kVoices || start.buffer == nullptr) return;
    fadeOutCurrent(voice);
    float left = 1.0f, right = 1.0f;
    gains(start.volume, start.pan, left, right);
    Controls& controls = controls_[voice];
    controls.gainLeft.store(left, std::memory_order_relaxed);
    controls.gainRight.store(right, std::memory_order_relaxed);
    controls.rate.store(std::max(start.rate, 0), std::memory_order_relaxed);
    controls.looping.store(start.looping, std::memory_order_relaxed);
    Sound& sound = voices_[voice].current;
    sound.buffer = start.buffer;
    sound.generation = std::max<std::uint64_t>(start.generation, 1);
    sound.fadeIn = fadeInFrames_;
    sound.level = std::clamp(start.level, 0.0f, 1.0f);
    sound.gainLeft = left * sound.level;
    sound.gainRight = right * sound.level;
    ended_ &= ~(1u << voice);
}

void WaveMixer::stopNow(int voice) noexcept {
    if (voice < 0 || voice >= kVoices) return;
    fadeOutCurrent(voice);
    ended_ &= ~(1u << voice);
}

std::uint64_t WaveMixer::stepFor(const Sound& sound, int rate) const noexcept {
    const int ownRate = sound.buffer ? sound.buffer->sampleRate : sound.stream->sampleRate();
    const int playRate = rate > 0 ? rate : ownRate;
    return static_cast<std::uint64_t>(std::llround(std::ldexp(double(playRate) / deviceRate_, 32)));
}

void WaveMixer::renderVoice(int voice, float* stereo, int frames) noexcept {
    VoiceState& state = voices_[voice];
    const Controls& controls = controls_[voice];
    const float targetLeft = controls.gainLeft.load(std::memory_order_relaxed);
    const float targetRight = controls.gainRight.load(std::memory_order_relaxed);
    const int rate = controls.rate.load(std::memory_order_relaxed);
    const bool looping = controls.looping.load(std::memory_order_relaxed);
    float peakL = 0.0f, peakR = 0.0f;

    // Each sound keeps the level its start gave it: a tail fades at the level it sounded at.
    const auto render = [&](Sound& sound, bool fadingOut) {
        const std::uint64_t step = stepFor(sound, rate);
        const float left = targetLeft * sound.level, right = targetRight * sound.level;
        return sound.stream
                   ? renderStream(sound, step, left, right, fadingOut, stereo, frames, peakL, peakR)
                   : renderSound(sound, step, looping, left, right, fadingOut, stereo, frames,
                                 peakL, peakR);
    };
    if (state.tail.sounds()) {
        const bool more = render(state.tail, true);
        if (!more || state.tail.fadeOut <= 0) release(voice, state.tail);
    }
    if (state.current.sounds()) {
        const bool more = render(state.current, false);
        positions_[voice].store(static_cast<std::int64_t>(state.current.position >> 32),
                                std::memory_order_relaxed);
        if (!more) {
            if (state.current.generation != 0) {
                ended_ |= 1u << voice;
            } else {
                report(Event{Event::Ended, static_cast<std::uint8_t>(voice), state.current.startId,
                             state.current.owner()});
            }
            release(voice, state.current);
        }
    }
    periodPeakLeft_[voice] = std::max(periodPeakLeft_[voice], peakL);
    periodPeakRight_[voice] = std::max(periodPeakRight_[voice], peakR);
}

namespace {

constexpr std::uint64_t kOne = std::uint64_t{1} << 32;
// The fraction between two frames, from the top 24 bits below the point: exact in a float and a
// signed conversion, which is one instruction where an unsigned 64-bit one is several.
inline float fraction(std::uint64_t position) {
    return static_cast<float>(static_cast<std::int32_t>((position >> 8) & 0xFFFFFF)) *
           (1.0f / 16777216.0f);
}

#if defined(__SSE2__)
// Hermite interpolation of four lanes at once: the same operations as hermite() above.
inline __m128 hermite4(__m128 a, __m128 b, __m128 c, __m128 d, __m128 t) {
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 slope = _mm_mul_ps(half, _mm_sub_ps(c, a));
    const __m128 v = _mm_sub_ps(b, c);
    const __m128 w = _mm_add_ps(slope, v);
    const __m128 cubic = _mm_add_ps(_mm_add_ps(w, v), _mm_mul_ps(half, _mm_sub_ps(d, b)));
    const __m128 square = _mm_add_ps(w, cubic);
    return _mm_add_ps(
        _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(_mm_mul_ps(cubic, t), square), t), slope), t),
        b);
}

// The stereo inner loop, two frames at a time: left and right of both frames side by side in
// one vector.
OQ_ALSO_FOR_AVX2 void renderPlainStereo(const float* data, std::uint64_t& position,
                                        std::uint64_t step, int frames, float& gainL, float& gainR,
                                        float leftStep, float rightStep, float* out, float& peakL,
                                        float& peakR) noexcept {
    const __m128 signMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 gainStep = _mm_setr_ps(2 * leftStep, 2 * rightStep, 2 * leftStep, 2 * rightStep);
    __m128 gain = _mm_setr_ps(gainL + leftStep, gainR + rightStep, gainL + 2 * leftStep,
                              gainR + 2 * rightStep);
    __m128 peak = _mm_setr_ps(peakL, peakR, peakL, peakR);
    int i = 0;
    for (; i + 1 < frames; i += 2) {
        const std::uint64_t next = position + step;
        // Frame k reads points a b | c d from p and p + 4; so does frame k + 1 from q.
        const float* p = data + ((position >> 32) - 1) * 2;
        const float* q = data + ((next >> 32) - 1) * 2;
        const __m128 p01 = _mm_loadu_ps(p), p23 = _mm_loadu_ps(p + 4);
        const __m128 q01 = _mm_loadu_ps(q), q23 = _mm_loadu_ps(q + 4);
        const __m128 a = _mm_movelh_ps(p01, q01);
        const __m128 b = _mm_movehl_ps(q01, p01);
        const __m128 c = _mm_movelh_ps(p23, q23);
        const __m128 d = _mm_movehl_ps(q23, p23);
        const float tp = fraction(position), tq = fraction(next);
        const __m128 t = _mm_setr_ps(tp, tp, tq, tq);
        const __m128 sample = _mm_mul_ps(hermite4(a, b, c, d, t), gain);
        float* o = out + 2 * i;
        _mm_storeu_ps(o, _mm_add_ps(_mm_loadu_ps(o), sample));
        peak = _mm_max_ps(peak, _mm_and_ps(sample, signMask));
        gain = _mm_add_ps(gain, gainStep);
        position = next + step;
    }
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, peak);
    peakL = std::max(lanes[0], lanes[2]);
    peakR = std::max(lanes[1], lanes[3]);
    _mm_store_ps(lanes, gain);
    gainL = lanes[0] - leftStep;  // the gain of the last frame rendered
    gainR = lanes[1] - rightStep;
    if (i < frames) {  // an odd frame left over
        const float* p = data + ((position >> 32) - 1) * 2;
        const float t = fraction(position);
        const float left = hermite(p[0], p[2], p[4], p[6], t);
        const float right = hermite(p[1], p[3], p[5], p[7], t);
        gainL += leftStep;
        gainR += rightStep;
        out[2 * i] += left * gainL;
        out[2 * i + 1] += right * gainR;
        peakL = std::max(peakL, std::fabs(left * gainL));
        peakR = std::max(peakR, std::fabs(right * gainR));
        position += step;
    }
}
#endif

// The inner loop where nothing needs checking: all four points inside the sound, no fade.
template <int Channels>
void renderPlain(const float* data, std::uint64_t& position, std::uint64_t step, int frames,
                 float& gainL, float& gainR, float leftStep, float rightStep, float* out,
                 float& peakL, float& peakR) noexcept {
    for (int i = 0; i < frames; ++i) {
        const std::uint64_t index = position >> 32;
        const float t = fraction(position);
        const float* p = data + (index - 1) * Channels;
        const float left = hermite(p[0], p[Channels], p[2 * Channels], p[3 * Channels], t);
        const float right = Channels == 2 ? hermite(p[1], p[Channels + 1], p[2 * Channels + 1],
                                                    p[3 * Channels + 1], t)
                                          : left;
        gainL += leftStep;
        gainR += rightStep;
        const float outL = left * gainL;
        const float outR = right * gainR;
        out[2 * i] += outL;
        out[2 * i + 1] += outR;
        peakL = std::max(peakL, std::fabs(outL));
        peakR = std::max(peakR, std::fabs(outR));
        position += step;
    }
}

}  // namespace

bool WaveMixer::renderSound(Sound& sound, std::uint64_t step, bool looping, float targetLeft,
                            float targetRight, bool fadingOut, float* stereo, int frames,
                            float& peakL, float& peakR) noexcept {
    const SampleBuffer& buffer = *sound.buffer;
    const std::int64_t length = buffer.frames;
    const std::uint64_t end = static_cast<std::uint64_t>(length) << 32;
    // The last position from which the four interpolation points all lie inside the sound.
    const std::uint64_t plainEnd = length >= 3 ? static_cast<std::uint64_t>(length - 2) << 32 : 0;
    const bool stereoFile = buffer.channels == 2;
    const float* data = buffer.samples.data();
    // Volume and pan glide to their new values over the period instead of jumping.
    const float leftStep = (targetLeft - sound.gainLeft) / static_cast<float>(frames);
    const float rightStep = (targetRight - sound.gainRight) / static_cast<float>(frames);
    const float fadeInStep = 1.0f / static_cast<float>(fadeInFrames_);
    const float fadeOutStep = 1.0f / static_cast<float>(fadeOutFrames_);
    std::uint64_t position = sound.position;
    float gainL = sound.gainLeft, gainR = sound.gainRight;
    bool sounding = true;

    for (int i = 0; i < frames;) {
        if (position >= end) {
            if (!looping || length == 0) {
                sounding = false;
                break;
            }
            position %= end;
        }
        const bool fading = sound.fadeIn > 0 || fadingOut;
        if (!fading && position >= kOne && position < plainEnd) {
            const std::uint64_t run = (plainEnd - position + step - 1) / step;
            const int count = static_cast<int>(std::min<std::uint64_t>(run, frames - i));
            if (stereoFile) {
#if defined(__SSE2__)
                renderPlainStereo(
#else
                renderPlain<2>(
#endif
                    data, position, step, count, gainL, gainR, leftStep, rightStep, stereo + 2 * i,
                    peakL, peakR);
            } else {
                renderPlain<1>(data, position, step, count, gainL, gainR, leftStep, rightStep,
                               stereo + 2 * i, peakL, peakR);
            }
            i += count;
            continue;
        }

        // One frame the careful way: at the edges of the sound, across a loop, or fading.
        const auto index = static_cast<std::int64_t>(position >> 32);
        const float t = fraction(position);
        const float left = hermite(
            sampleAt(buffer, index - 1, 0, looping), sampleAt(buffer, index, 0, looping),
            sampleAt(buffer, index + 1, 0, looping), sampleAt(buffer, index + 2, 0, looping), t);
        const float right = stereoFile ? hermite(sampleAt(buffer, index - 1, 1, looping),
                                                 sampleAt(buffer, index, 1, looping),
                                                 sampleAt(buffer, index + 1, 1, looping),
                                                 sampleAt(buffer, index + 2, 1, looping), t)
                                       : left;
        const std::optional<float> envelope =
            fadeEnvelope(sound.fadeIn, sound.fadeOut, fadingOut, fadeInStep, fadeOutStep);
        if (!envelope) break;
        mixFrame(left, right, *envelope, gainL, gainR, leftStep, rightStep, stereo + 2 * i, peakL,
                 peakR);
        position += step;
        ++i;
    }
    sound.position = position;
    sound.gainLeft = targetLeft;
    sound.gainRight = targetRight;
    return sounding;
}

// A stream is read a stretch at a time into a buffer the mixer made beforehand, as many frames
// as the period needs, and interpolated from there.
bool WaveMixer::renderStream(Sound& sound, std::uint64_t step, float targetLeft, float targetRight,
                             bool fadingOut, float* stereo, int frames, float& peakL,
                             float& peakR) noexcept {
    const FrameStream& stream = *sound.stream;
    const int channels = stream.channels();
    const std::uint64_t end = static_cast<std::uint64_t>(stream.frames()) << 32;
    const float leftStep = (targetLeft - sound.gainLeft) / static_cast<float>(frames);
    const float rightStep = (targetRight - sound.gainRight) / static_cast<float>(frames);
    const float fadeInStep = 1.0f / static_cast<float>(fadeInFrames_);
    const float fadeOutStep = 1.0f / static_cast<float>(fadeOutFrames_);
    // Output frames whose four interpolation points fit in one read.
    const std::uint64_t most = std::max<std::uint64_t>(
        1, (static_cast<std::uint64_t>(FrameStream::kMostReadFrames - 4) << 32) /
               std::max<std::uint64_t>(step, 1));
    std::uint64_t position = sound.position;
    float gainL = sound.gainLeft, gainR = sound.gainRight;
    bool sounding = true, faded = false;
    for (int i = 0; i < frames && sounding && !faded;) {
        const int count = static_cast<int>(std::min<std::uint64_t>(frames - i, most));
        const auto first = static_cast<std::int64_t>(position >> 32) - 1;
        const std::uint64_t last = position + step * static_cast<std::uint64_t>(count - 1);
        const int needed = static_cast<int>(static_cast<std::int64_t>(last >> 32) + 3 - first);
        stream.read(first, needed, streamFrames_.data());
        for (int k = 0; k < count; ++k, ++i) {
            if (position >= end) {
                sounding = false;
                break;
            }
            const auto index = static_cast<std::int64_t>(position >> 32) - first;
            const float* p = streamFrames_.data() + (index - 1) * channels;
            const float t = fraction(position);
            const float left = hermite(p[0], p[channels], p[2 * channels], p[3 * channels], t);
            const float right = channels == 2 ? hermite(p[1], p[3], p[5], p[7], t) : left;
            const std::optional<float> envelope =
                fadeEnvelope(sound.fadeIn, sound.fadeOut, fadingOut, fadeInStep, fadeOutStep);
            if (!envelope) {
                faded = true;
                break;
            }
            mixFrame(left, right, *envelope, gainL, gainR, leftStep, rightStep, stereo + 2 * i,
                     peakL, peakR);
            position += step;
        }
    }
    sound.position = position;
    sound.gainLeft = targetLeft;
    sound.gainRight = targetRight;
    return sounding;
}

}  // namespace oq
