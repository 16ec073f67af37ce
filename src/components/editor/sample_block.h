#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace oq {

// The lowest and highest 16-bit sample of a stretch of one channel.
struct SamplePeak {
    std::int16_t min = 0;
    std::int16_t max = 0;
};

// A block of a take: at most kBlockFrames interleaved 16-bit frames and their min/max summary
// every 256 and every 4096 frames. Immutable once made, so any number of wave versions, the
// clipboard, the player and the saver share it without copying or locking.
class SampleBlock {
  public:
    static constexpr std::int64_t kBlockFrames = 65536;
    static constexpr int kFineShift = 8;     // 256 frames a fine summary entry
    static constexpr int kCoarseShift = 12;  // 4096 frames a coarse one

    // Takes `frames` frames of samples and summarises them.
    SampleBlock(std::unique_ptr<std::int16_t[]> samples, std::int64_t frames, int channels);
    // The same from a copy of `samples` (frames * channels of them).
    SampleBlock(const std::vector<std::int16_t>& samples, int channels);

    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    const std::int16_t* data() const { return samples_.get(); }
    std::size_t bytes() const;

    // The extremes of one channel over frames [from, to), from the summaries where they cover
    // whole entries and from the samples at the edges.
    SamplePeak peak(int channel, std::int64_t from, std::int64_t to) const;

  private:
    void summarise();

    std::unique_ptr<std::int16_t[]> samples_;  // not zeroed first: a block is filled when made
    int channels_;
    std::int64_t frames_;
    std::vector<SamplePeak> fine_;    // entry * channels + channel
    std::vector<SamplePeak> coarse_;  // entry * channels + channel
    std::vector<SamplePeak> whole_;   // channel
};

using SharedBlock = std::shared_ptr<const SampleBlock>;

}  // namespace oq
