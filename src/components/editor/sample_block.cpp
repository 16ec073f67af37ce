/*
 * Builds and answers min/max summaries for one block of interleaved 16-bit frames. Both
 * constructors store the samples and then call summarise, so the summaries exist before peak can
 * be asked anything. summarise fills one fine entry per 256 frames and channel with that stretch's
 * extremes. It then folds the fine entries into coarse entries of 4096 frames and into whole-block
 * extremes. peak walks a frame range from its start, taking the largest aligned summary that fits
 * and falling back to single samples at the edges.
 */
#include "components/editor/sample_block.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace oq {

namespace {

// Grows `into` to cover `other`. Starting from {32767, -32768}, the first widen takes `other`
// exactly.
void widen(SamplePeak& into, SamplePeak other) {
    into.min = std::min(into.min, other.min);
    into.max = std::max(into.max, other.max);
}

// Extremes of each channel over `frames` interleaved frames; `out` holds one entry a channel.
void extremes(const std::int16_t* samples, std::int64_t frames, int channels, SamplePeak* out) {
    // Counted in samples, not frames: 256 stereo frames give 512.
    std::int64_t count = frames * channels;
    std::int64_t i = 0;
#if defined(__SSE2__)
    // Eight samples a step: with one or two channels every lane keeps to one channel.
    if (channels <= 2 && count >= 8) {
        // Start values that any sample replaces.
        __m128i low = _mm_set1_epi16(32767), high = _mm_set1_epi16(-32768);
        for (; i + 8 <= count; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i));
            low = _mm_min_epi16(low, v);
            high = _mm_max_epi16(high, v);
        }
        alignas(16) std::int16_t lows[8], highs[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(lows), low);
        _mm_store_si128(reinterpret_cast<__m128i*>(highs), high);
        for (int c = 0; c < channels; ++c) out[c] = SamplePeak{32767, -32768};
        // Lane k only ever saw samples whose index is k modulo 8, and 8 is a multiple of 1 and 2,
        // so lane k belongs to channel k % channels. In stereo the even lanes are left and the odd
        // lanes right.
        for (int lane = 0; lane < 8; ++lane) widen(out[lane % channels], {lows[lane], highs[lane]});
    } else
#endif
    {
        for (int c = 0; c < channels; ++c) out[c] = SamplePeak{32767, -32768};
    }
    // Finishes the fewer than 8 samples the vector loop left, or all of them when it did not run.
    for (; i < count; ++i) {
        const std::int16_t v = samples[i];
        // Because the samples are interleaved from frame 0, i % channels is the sample's channel.
        widen(out[i % channels], {v, v});
    }
}

}  // namespace

// Channels are raised to at least 1, so the divisions and modulos by channels_ never see zero.
SampleBlock::SampleBlock(std::unique_ptr<std::int16_t[]> samples, std::int64_t frames, int channels)
    : samples_(std::move(samples)), channels_(std::max(channels, 1)), frames_(frames) {
    summarise();
}

// channels_ is declared before frames_, so it is already clamped when frames_ divides by it. Seven
// stereo samples give 3 frames; the odd sample is copied but lies in no frame.
SampleBlock::SampleBlock(const std::vector<std::int16_t>& samples, int channels)
    : samples_(std::make_unique_for_overwrite<std::int16_t[]>(samples.size())),
      channels_(std::max(channels, 1)),
      frames_(static_cast<std::int64_t>(samples.size()) / channels_) {
    std::copy(samples.begin(), samples.end(), samples_.get());
    summarise();
}

void SampleBlock::summarise() {
    // Rounds up: 1000 frames at shift 8 give (1000 + 255) >> 8 = 4 entries, the last covering 232
    // frames.
    const auto entries = [&](int shift) { return (frames_ + (1 << shift) - 1) >> shift; };
    fine_.resize(static_cast<std::size_t>(entries(kFineShift) * channels_));
    coarse_.resize(static_cast<std::size_t>(entries(kCoarseShift) * channels_));
    whole_.assign(static_cast<std::size_t>(channels_), SamplePeak{32767, -32768});
    const std::int64_t fineFrames = std::int64_t{1} << kFineShift;
    for (std::int64_t entry = 0; entry * fineFrames < frames_; ++entry) {
        const std::int64_t from = entry * fineFrames;
        // The last entry may be short: min(256, frames_ - from).
        extremes(samples_.get() + from * channels_, std::min(fineFrames, frames_ - from), channels_,
                 &fine_[static_cast<std::size_t>(entry * channels_)]);
    }
    constexpr int kFinePerCoarse = 1 << (kCoarseShift - kFineShift);
    for (std::size_t fine = 0; fine < fine_.size(); ++fine) {
        // Maps a fine slot to its coarse slot. In stereo, slot 35 is fine entry 17 and channel 1,
        // which lands in coarse entry 1.
        const std::size_t entry = fine / channels_ / kFinePerCoarse;
        const std::size_t channel = fine % channels_;
        SamplePeak& coarse = coarse_[entry * channels_ + channel];
        // The first fine entry of each coarse entry overwrites it. Otherwise the {0, 0} that
        // resize left would wrongly count a zero sample.
        if (fine / channels_ % kFinePerCoarse == 0) coarse = fine_[fine];
        widen(coarse, fine_[fine]);
        widen(whole_[channel], fine_[fine]);
    }
    // With no frames no entry was folded, so whole_ still held the start values; an empty block
    // reports {0, 0}.
    if (frames_ == 0) whole_.assign(static_cast<std::size_t>(channels_), SamplePeak{});
}

std::size_t SampleBlock::bytes() const {
    // Samples are counted as frames * channels and the summaries by capacity, not by size.
    return sizeof(*this) + static_cast<std::size_t>(frames_ * channels_) * sizeof(std::int16_t) +
           (fine_.capacity() + coarse_.capacity() + whole_.capacity()) * sizeof(SamplePeak);
}

SamplePeak SampleBlock::peak(int channel, std::int64_t from, std::int64_t to) const {
    from = std::max<std::int64_t>(from, 0);
    to = std::min(to, frames_);
    // An empty or inverted range, after clamping to the block, yields {0, 0}. channel is not
    // checked and must lie within the block's channels.
    if (from >= to) return {};
    if (from == 0 && to == frames_) return whole_[static_cast<std::size_t>(channel)];
    SamplePeak result{32767, -32768};
    const std::int64_t fine = std::int64_t{1} << kFineShift;
    const std::int64_t coarse = std::int64_t{1} << kCoarseShift;
    // For frames 100 to 5000: 156 single samples up to 256, then 15 fine entries to 4096. A coarse
    // entry would run past 5000, so 3 fine entries follow to 4864, then single samples to 4999.
    while (from < to) {
        if ((from & (coarse - 1)) == 0 && from + coarse <= to) {
            widen(result,
                  coarse_[static_cast<std::size_t>((from >> kCoarseShift) * channels_ + channel)]);
            from += coarse;
        } else if ((from & (fine - 1)) == 0 && from + fine <= to) {
            widen(result,
                  fine_[static_cast<std::size_t>((from >> kFineShift) * channels_ + channel)]);
            from += fine;
        } else {
            const std::int16_t v = samples_[static_cast<std::size_t>(from * channels_ + channel)];
            widen(result, {v, v});
            ++from;
        }
    }
    return result;
}

}  // namespace oq
