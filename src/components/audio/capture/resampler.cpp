#include "components/audio/capture/resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oq {

namespace {

// Zero crossings of the sinc on each side, and the Kaiser shape: together about 90 dB of stopband.
constexpr int kZeroCrossings = 20;
constexpr double kKaiserBeta = 8.6;
// The passband ends a little below the lower Nyquist frequency, leaving room for the transition.
constexpr double kPassbandShare = 0.90;
constexpr int kStepsPerZeroCrossing = 512;

double sinc(double x) {
    if (std::abs(x) < 1e-12) return 1.0;
    return std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

double kaiser(double position) {  // position in -1..1
    const double inside = std::max(0.0, 1.0 - position * position);
    return std::cyl_bessel_i(0.0, kKaiserBeta * std::sqrt(inside)) /
           std::cyl_bessel_i(0.0, kKaiserBeta);
}

}  // namespace

void Resampler::configure(int inRate, int outRate, int channels, int bandHz) {
    inRate_ = std::max(inRate, 1);
    outRate_ = std::max(outRate, 1);
    channels_ = std::clamp(channels, 1, kMaxChannels);
    // Cut-off in cycles per input frame: just under half the lower of the two rates.
    double cutoff = 0.5 * kPassbandShare * std::min(1.0, double(outRate_) / inRate_);
    bandLimited_ = bandHz > 0 && double(bandHz) / inRate_ < cutoff;
    if (bandLimited_) cutoff = double(bandHz) / inRate_;
    const double halfWidth = kZeroCrossings / (2.0 * cutoff);
    reach_ = static_cast<int>(std::ceil(halfWidth));
    stepsPerFrame_ = kStepsPerZeroCrossing * 2.0 * cutoff;
    const int steps = static_cast<int>(std::ceil(reach_ * stepsPerFrame_)) + 2;
    table_.assign(static_cast<std::size_t>(steps), 0.0f);
    for (int i = 0; i < steps; ++i) {
        const double distance = i / stepsPerFrame_;
        if (distance >= halfWidth) break;
        table_[i] = static_cast<float>(2.0 * cutoff * sinc(2.0 * cutoff * distance) *
                                       kaiser(distance / halfWidth));
    }
    std::int64_t size = 1;
    while (size < 2 * reach_ + 2) size *= 2;
    historyMask_ = size - 1;
    history_.assign(static_cast<std::size_t>(2 * size * channels_), 0.0f);
    weights_.assign(static_cast<std::size_t>(2 * reach_), 0.0f);
    weightsRemainder_ = -1;
    reset();
}

void Resampler::reset() {
    std::fill(history_.begin(), history_.end(), 0.0f);
    inputCount_ = 0;
    nextWhole_ = 0;
    nextRemainder_ = 0;
}

int Resampler::maxOutputFrames(int inputFrames) const {
    return static_cast<int>(std::int64_t(inputFrames) * outRate_ / inRate_) + 2;
}

float Resampler::tap(double distance) const {
    const double at = std::abs(distance) * stepsPerFrame_;
    const auto index = static_cast<std::size_t>(at);
    if (index + 1 >= table_.size()) return 0.0f;
    const float share = static_cast<float>(at - index);
    return table_[index] + share * (table_[index + 1] - table_[index]);
}

namespace {

// Four sums side by side, so the products need not wait for each other.
float dot(const float* a, const float* b, int n) {
    float sums[4] = {};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        for (int k = 0; k < 4; ++k) sums[k] += a[i + k] * b[i + k];
    }
    for (; i < n; ++i) sums[0] += a[i] * b[i];
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

}  // namespace

int Resampler::process(const float* in, int frames, float* out, int maxOut) noexcept {
    if (passesThrough()) {
        const int n = std::min(frames, maxOut);
        std::copy_n(in, static_cast<std::size_t>(n) * channels_, out);
        return n;
    }
    const std::int64_t ring = historyMask_ + 1;
    const int taps = 2 * reach_;
    int written = 0;
    for (int f = 0; f < frames; ++f) {
        const std::int64_t slot = inputCount_ & historyMask_;
        for (int c = 0; c < channels_; ++c) {
            float* channel = &history_[c * 2 * ring];
            channel[slot] = channel[slot + ring] = in[f * channels_ + c];
        }
        ++inputCount_;
        // Emit every output instant whose filter window the input now covers.
        while (nextWhole_ + reach_ < inputCount_) {
            if (written < maxOut) {
                // The taps depend only on the fraction, which stays 0 between rates that divide.
                if (nextRemainder_ != weightsRemainder_) {
                    const double fraction = double(nextRemainder_) / outRate_;
                    for (int j = 0; j < taps; ++j) weights_[j] = tap(reach_ - 1 - j + fraction);
                    weightsRemainder_ = nextRemainder_;
                }
                const std::int64_t first = (nextWhole_ - reach_ + 1) & historyMask_;
                for (int c = 0; c < channels_; ++c) {
                    out[written * channels_ + c] =
                        dot(weights_.data(), &history_[c * 2 * ring + first], taps);
                }
                ++written;
            }
            nextWhole_ += inRate_ / outRate_;
            nextRemainder_ += inRate_ % outRate_;
            if (nextRemainder_ >= outRate_) {
                nextRemainder_ -= outRate_;
                ++nextWhole_;
            }
        }
    }
    return written;
}

}  // namespace oq
