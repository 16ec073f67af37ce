/*
 * Converts each device callback into the take's format and fans it out. capture() cuts the input
 * into chunks of at most 512 frames, and convertChannels() fills converted_. The resampler writes
 * into resampled_, and deliver() then raises the atomic peaks, appends to the oscilloscope block
 * and writes to the ring, counting whole frames the ring refused. configure() sizes both scratch
 * buffers so the device thread never allocates, and finish() sends the resampler's tail down the
 * same deliver() path.
 */
#include "components/audio/capture/capture_sink.h"

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

// A lock-free maximum. On failure compare_exchange_weak reloads seen, so the loop stops once the
// stored peak is at least level, even if another thread raised it first. Spurious failures just
// retry.
void raiseTo(std::atomic<float>& peak, float level) noexcept {
    float seen = peak.load(std::memory_order_relaxed);
    while (level > seen && !peak.compare_exchange_weak(seen, level, std::memory_order_relaxed)) {
    }
}

}  // namespace

CaptureSink::CaptureSink() : ring_(kRingSamples) {
    // Sizes the buffers for the default take with a 44100 Hz device, so they exist before any real
    // configure().
    configure(44100, takeRate_, takeChannels_);
}

void CaptureSink::configure(int deviceRate, int takeRate, int takeChannels) {
    takeRate_ = takeRate;
    takeChannels_ = std::clamp(takeChannels, 1, 2);
    resampler_.configure(deviceRate, takeRate_, takeChannels_);
    converted_.assign(static_cast<std::size_t>(kChunkFrames) * takeChannels_, 0.0f);
    // The bound for one chunk. For 48000 to 44100 Hz it is 512 * 44100 / 48000 = 470, plus 2, so
    // 472 frames.
    resampledFrames_ = resampler_.maxOutputFrames(kChunkFrames);
    resampled_.assign(static_cast<std::size_t>(resampledFrames_) * takeChannels_, 0.0f);
    ring_.clear();
    scope_.clear();
    peakLeft_ = 0.0f;
    peakRight_ = 0.0f;
    lost_ = 0;
}

void CaptureSink::finish() {
    std::fill(converted_.begin(), converted_.end(), 0.0f);
    // Silence goes in chunks of at most 512 frames, so resampled_ stays big enough. A pass-through
    // resampler reports 0 tail frames and nothing is sent.
    for (int left = resampler_.tailFrames(); left > 0; left -= kChunkFrames) {
        const int frames = std::min(left, kChunkFrames);
        deliver(resampled_.data(),
                resampler_.process(converted_.data(), frames, resampled_.data(), resampledFrames_));
    }
}

void CaptureSink::capture(const float* samples, int frames, int channels) noexcept {
    // Without a channel count the samples cannot be stepped through, so the callback is ignored.
    if (channels < 1) return;
    while (frames > 0) {
        const int chunk = std::min(frames, kChunkFrames);
        convertChannels(samples, chunk, channels);
        const int out =
            resampler_.process(converted_.data(), chunk, resampled_.data(), resampledFrames_);
        deliver(resampled_.data(), out);
        // Steps by the device's channel count, not the take's.
        samples += static_cast<std::size_t>(chunk) * channels;
        frames -= chunk;
    }
}

void CaptureSink::convertChannels(const float* samples, int frames, int channels) noexcept {
    float* out = converted_.data();
    for (int f = 0; f < frames; ++f, samples += channels) {
        // Beyond the second, a device's channels are not part of the take.
        const float left = samples[0];
        // A mono device feeds its one channel to both sides, so a mono take then gets the sample
        // unchanged.
        const float right = channels > 1 ? samples[1] : left;
        if (takeChannels_ == 1) {
            *out++ = 0.5f * (left + right);
        } else {
            *out++ = left;
            *out++ = right;
        }
    }
}

void CaptureSink::deliver(const float* samples, int frames) noexcept {
    // The resampler can return 0 frames while its history is still filling.
    if (frames <= 0) return;
    raisePeaks(samples, frames);
    feedScope(samples, frames);
    const std::size_t count = static_cast<std::size_t>(frames) * takeChannels_;
    const std::size_t written = ring_.write(samples, count, takeChannels_);
    if (written < count) {
        // Missing samples divided by the channel count: 6 samples short in stereo counts as 3 lost
        // frames.
        lost_.fetch_add(static_cast<std::int64_t>((count - written) / takeChannels_),
                        std::memory_order_relaxed);
    }
}

void CaptureSink::raisePeaks(const float* samples, int frames) noexcept {
    float left = 0.0f;
    float right = 0.0f;
    for (int f = 0; f < frames; ++f) {
        left = std::max(left, std::abs(samples[f * takeChannels_]));
        // For a mono take the offset takeChannels_ - 1 is 0, so both peaks read the same sample.
        // Both are capped at 1 to keep the 0..1 range.
        right = std::max(right, std::abs(samples[f * takeChannels_ + takeChannels_ - 1]));
    }
    raiseTo(peakLeft_, std::min(left, 1.0f));
    raiseTo(peakRight_, std::min(right, 1.0f));
}

void CaptureSink::feedScope(const float* samples, int frames) noexcept {
    while (frames > 0) {
        ScopeBlock& block = scope_.back();
        // Set on every block, because configure() may have changed the take's channel count.
        block.channels = takeChannels_;
        const int n = std::min(frames, ScopeBlock::kFrames - block.frames);
        std::copy_n(samples, static_cast<std::size_t>(n) * takeChannels_,
                    block.samples.begin() + block.frames * takeChannels_);
        block.frames += n;
        samples += static_cast<std::size_t>(n) * takeChannels_;
        frames -= n;
        // A full block is published and the next one starts empty. With 100 frames of room left,
        // 300 incoming frames fill it and put 200 into the next block.
        if (block.frames == ScopeBlock::kFrames) {
            scope_.publish();
            scope_.back().frames = 0;
        }
    }
}

CaptureLevels CaptureSink::takeLevels() {
    // exchange reads and zeroes in one step, so a peak raised in between is kept for the next
    // call.
    return {peakLeft_.exchange(0.0f, std::memory_order_relaxed),
            peakRight_.exchange(0.0f, std::memory_order_relaxed)};
}

}  // namespace oq
