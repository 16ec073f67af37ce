#pragma once

#include "components/editor/sample_block.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace oq {

// A gain applied to a piece without touching its block: amplify (a constant factor) or a fade
// (a straight ramp). Each gain rounds to 16 bits and clips at full scale, exactly as if the
// samples had been rewritten, so the order of edits is kept.
struct PieceGain {
    bool ramp = false;
    float factor = 1.0f;  // amplify
    // A fade's gain at the piece's frame i: start + slope * (origin + direction * i), so a fade
    // split or reversed with its piece keeps every frame's gain.
    double start = 0.0;
    double slope = 0.0;
    std::int64_t origin = 0;
    int direction = 1;

    float at(std::int64_t frame) const {
        return ramp ? static_cast<float>(start + slope * double(origin + direction * frame))
                    : factor;
    }
};

// A stretch of a block as the wave uses it: forwards or reversed, with the gains applied since.
// Without a block it is silence.
struct Piece {
    static constexpr int kMostGains = 4;

    SharedBlock block;
    std::int64_t offset = 0;  // first frame of the block used
    std::int64_t frames = 0;
    bool reversed = false;
    int gainCount = 0;
    std::array<PieceGain, kMostGains> gains{};

    // The first `count` frames of the piece, and the rest from `count` on.
    Piece head(std::int64_t count) const;
    Piece tail(std::int64_t count) const;
    Piece backwards() const;
};

// One version of the wave: its pieces in order. Immutable once made and shared by the document,
// its undo history, the player on the audio thread and the saver on the worker.
class PieceList {
  public:
    PieceList() = default;
    PieceList(std::vector<Piece> pieces, int channels);

    int channels() const { return channels_; }
    std::int64_t length() const { return ends_.empty() ? 0 : ends_.back(); }
    const std::vector<Piece>& pieces() const { return pieces_; }

    // The pieces covering frames [from, to).
    std::vector<Piece> slice(std::int64_t from, std::int64_t to) const;
    // This wave with frames [from, to) replaced by `insert`.
    PieceList splice(std::int64_t from, std::int64_t to, const std::vector<Piece>& insert) const;

    // `count` frames from `first` as interleaved 16-bit samples; frames past the end are silent.
    // Allocates nothing, so the audio thread may call it.
    void read(std::int64_t first, std::int64_t count, std::int16_t* out) const noexcept;
    // The extremes of one channel over frames [from, to), from the blocks' summaries.
    SamplePeak peak(int channel, std::int64_t from, std::int64_t to) const;

    // The memory of every block the wave uses, each counted once into `seen`.
    template <typename Seen>
    std::size_t newBlockBytes(Seen& seen) const {
        std::size_t total = 0;
        for (const Piece& piece : pieces_) {
            if (piece.block && seen.insert(piece.block.get()).second) total += piece.block->bytes();
        }
        return total;
    }

  private:
    // Index of the piece holding `frame` (frame < length()).
    std::size_t find(std::int64_t frame) const;

    std::vector<Piece> pieces_;
    std::vector<std::int64_t> ends_;  // the frame after each piece
    int channels_ = 1;
};

// Adds a gain to every piece; a piece that holds kMostGains already is rendered into a block of
// its own first.
std::vector<Piece> withGain(std::vector<Piece> pieces, const PieceGain& gain, int channels);
// Renders a piece into a fresh block: forwards and without gains.
Piece rendered(const Piece& piece, int channels);
// Silence of `frames` frames.
std::vector<Piece> silence(std::int64_t frames);

}  // namespace oq
