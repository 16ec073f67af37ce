#pragma once

#include <cstdint>

namespace oq {

// A long sound the mixer reads where it lies, a stretch at a time, instead of from one decoded
// buffer: the editor's take, which may be an hour long. Immutable while it plays; the mixer hands
// it back to the user-interface thread to be freed.
class FrameStream {
  public:
    // The most frames one read asks for.
    static constexpr int kMostReadFrames = 4096;

    virtual ~FrameStream() = default;
    virtual int channels() const noexcept = 0;  // 1 or 2
    virtual int sampleRate() const noexcept = 0;
    virtual std::int64_t frames() const noexcept = 0;
    // Audio thread: `count` (at most kMostReadFrames) frames from `first` as interleaved floats
    // in -1..1; frames outside the sound are silent. Never allocates, locks or touches a file.
    virtual void read(std::int64_t first, int count, float* out) const noexcept = 0;
};

}  // namespace oq
