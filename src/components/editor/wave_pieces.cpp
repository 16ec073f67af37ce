/*
 * Edits a wave without rewriting samples: each Piece is a forwards or reversed window onto a
 * shared SampleBlock plus up to kMostGains gains, and a PieceList keeps pieces in order with their
 * running ends for find. head, tail and backwards re-aim a window and shift each fade's origin so
 * every frame keeps its gain, and slice and splice build new lists from them. read and peak turn
 * pieces back into samples or extremes, and withGain renders a full piece into its own block
 * before adding a gain.
 */
#include "components/editor/wave_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace oq {

namespace {

// nearbyint rounds by the current mode, halves to even by default; the clamp keeps the cast in
// range, e.g. 20000 at gain 2.0 gives 32767.
inline std::int16_t scaled(std::int16_t sample, float gain) {
    const float value = std::clamp(static_cast<float>(sample) * gain, -32768.0f, 32767.0f);
    return static_cast<std::int16_t>(std::nearbyint(value));
}

// Amplifies `count` samples in place; the vector path rounds and clips as Scaled does.
void amplify(std::int16_t* samples, std::int64_t count, float factor) {
    std::int64_t i = 0;
#if defined(__SSE2__)
    const __m128 gain = _mm_set1_ps(factor);
    const __m128 low = _mm_set1_ps(-32768.0f), high = _mm_set1_ps(32767.0f);
    const auto scale = [&](__m128i wide) {
        const __m128 value = _mm_mul_ps(_mm_cvtepi32_ps(wide), gain);
        return _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(value, low), high));
    };
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m128i*>(samples + i);
        const __m128i v = _mm_loadu_si128(at);
        // Unpacking v with itself puts each sample in a lane's upper half, and the arithmetic
        // shift brings it down sign-extended. The scalar loop below finishes the last zero to
        // seven samples.
        const __m128i lo = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
        const __m128i hi = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
        _mm_storeu_si128(at, _mm_packs_epi32(scale(lo), scale(hi)));
    }
#endif
    for (; i < count; ++i) samples[i] = scaled(samples[i], factor);
}

// Applies a piece's gains to its frames [first, first + count), already in `out`.
void applyGains(const Piece& piece, std::int64_t first, std::int64_t count, int channels,
                std::int16_t* out) {
    // Gains run in the order added, each rounding and clipping on its own, so a clip by an early
    // gain stays clipped after later ones.
    for (int g = 0; g < piece.gainCount; ++g) {
        const PieceGain& gain = piece.gains[static_cast<std::size_t>(g)];
        if (!gain.ramp) {
            amplify(out, count * channels, gain.factor);
            continue;
        }
        for (std::int64_t frame = 0; frame < count; ++frame) {
            const float factor = gain.at(first + frame);
            for (int c = 0; c < channels; ++c) {
                std::int16_t& sample = out[frame * channels + c];
                sample = scaled(sample, factor);
            }
        }
    }
}

// A piece's frames [first, first + count) into `out`.
void readPiece(const Piece& piece, std::int64_t first, std::int64_t count, int channels,
               std::int16_t* out) {
    const std::size_t samples = static_cast<std::size_t>(count * channels);
    if (!piece.block) {
        std::memset(out, 0, samples * sizeof(std::int16_t));
        return;
    }
    const std::int16_t* data = piece.block->data();
    if (!piece.reversed) {
        std::memcpy(out, data + (piece.offset + first) * channels, samples * sizeof(std::int16_t));
    } else {
        // Piece frame i of a reversed piece is block frame offset + frames - 1 - i: offset 10,
        // frames 5 and first 1 give 13, then 12, copying one frame of all channels at a time.
        const std::int64_t last = piece.offset + piece.frames - 1 - first;
        for (std::int64_t frame = 0; frame < count; ++frame) {
            std::memcpy(out + frame * channels, data + (last - frame) * channels,
                        sizeof(std::int16_t) * static_cast<std::size_t>(channels));
        }
    }
    applyGains(piece, first, count, channels, out);
}

}  // namespace

// A reversed piece's first frames are its highest block frames: offset 10, frames 5 and head(2)
// give offset 13, reading 14 then 13. Gains stay as they are, because frame numbers do.
Piece Piece::head(std::int64_t count) const {
    Piece part = *this;
    part.frames = count;
    if (reversed) part.offset = offset + frames - count;
    return part;
}

Piece Piece::tail(std::int64_t count) const {
    Piece part = *this;
    part.frames = frames - count;
    // Piece frame i + count becomes frame i, so each origin steps count frames along its
    // direction; a reversed piece drops its highest block frames and keeps its offset.
    if (!reversed) part.offset = offset + count;
    for (int g = 0; g < gainCount; ++g) {
        PieceGain& gain = part.gains[static_cast<std::size_t>(g)];
        gain.origin += gain.direction * count;
    }
    return part;
}

Piece Piece::backwards() const {
    Piece part = *this;
    part.reversed = !reversed;
    for (int g = 0; g < gainCount; ++g) {
        PieceGain& gain = part.gains[static_cast<std::size_t>(g)];
        // New frame i is old frame frames - 1 - i, so the origin moves to the old last frame and
        // the direction flips.
        gain.origin += gain.direction * (frames - 1);
        gain.direction = -gain.direction;
    }
    return part;
}

PieceList::PieceList(std::vector<Piece> pieces, int channels) : channels_(channels) {
    pieces_.reserve(pieces.size());
    ends_.reserve(pieces.size());
    std::int64_t end = 0;
    for (Piece& piece : pieces) {
        // Dropping empty pieces keeps ends_ strictly increasing: pieces of 3, 0 and 5 frames give
        // ends 3 and 8, and find then maps frame 3 to index 1.
        if (piece.frames <= 0) continue;
        end += piece.frames;
        ends_.push_back(end);
        pieces_.push_back(std::move(piece));
    }
}

std::size_t PieceList::find(std::int64_t frame) const {
    return static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), frame) -
                                    ends_.begin());
}

std::vector<Piece> PieceList::slice(std::int64_t from, std::int64_t to) const {
    from = std::max<std::int64_t>(from, 0);
    to = std::min(to, length());
    std::vector<Piece> result;
    for (std::size_t i = from < to ? find(from) : pieces_.size(); i < pieces_.size(); ++i) {
        const std::int64_t start = ends_[i] - pieces_[i].frames;
        if (start >= to) break;
        Piece piece = pieces_[i];
        // Trimming the end first keeps both counts measured from start: a piece over 10..19 sliced
        // to [12, 15) becomes head(5), then tail(2), leaving frames 12..14.
        if (ends_[i] > to) piece = piece.head(to - start);
        if (start < from) piece = piece.tail(from - start);
        result.push_back(std::move(piece));
    }
    return result;
}

PieceList PieceList::splice(std::int64_t from, std::int64_t to,
                            const std::vector<Piece>& insert) const {
    std::vector<Piece> result = slice(0, from);
    result.insert(result.end(), insert.begin(), insert.end());
    std::vector<Piece> rest = slice(to, length());
    result.insert(result.end(), std::make_move_iterator(rest.begin()),
                  std::make_move_iterator(rest.end()));
    return PieceList(std::move(result), channels_);
}

void PieceList::read(std::int64_t first, std::int64_t count, std::int16_t* out) const noexcept {
    std::int64_t done = 0;
    if (first < 0) {
        done = std::min(count, -first);
        std::memset(out, 0, sizeof(std::int16_t) * static_cast<std::size_t>(done * channels_));
    }
    std::size_t i = first + done < length() ? find(first + done) : pieces_.size();
    for (; done < count && i < pieces_.size(); ++i) {
        const std::int64_t start = ends_[i] - pieces_[i].frames;
        // Only the first piece read can start partway in. With ends 3 and 8, first 2 and count 4,
        // one frame comes from piece 0, then three from piece 1.
        const std::int64_t inPiece = first + done - start;
        const std::int64_t run = std::min(count - done, pieces_[i].frames - inPiece);
        readPiece(pieces_[i], inPiece, run, channels_, out + done * channels_);
        done += run;
    }
    if (done < count) {
        std::memset(out + done * channels_, 0,
                    sizeof(std::int16_t) * static_cast<std::size_t>((count - done) * channels_));
    }
}

SamplePeak PieceList::peak(int channel, std::int64_t from, std::int64_t to) const {
    from = std::max<std::int64_t>(from, 0);
    to = std::min(to, length());
    SamplePeak result{32767, -32768};
    bool any = false;
    for (std::size_t i = from < to ? find(from) : pieces_.size(); i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        const std::int64_t start = ends_[i] - piece.frames;
        if (start >= to) break;
        // a and b are piece-relative; a reversed piece reads block frames [offset + frames - b,
        // offset + frames - a), e.g. offset 10, frames 5, a 1 and b 3 give [12, 14).
        const std::int64_t a = std::max(from, start) - start, b = std::min(to, ends_[i]) - start;
        SamplePeak part{};
        if (piece.block) {
            part = piece.reversed ? piece.block->peak(channel, piece.offset + piece.frames - b,
                                                      piece.offset + piece.frames - a)
                                  : piece.block->peak(channel, piece.offset + a, piece.offset + b);
            // The gains map the extremes: exactly for amplify, within the ramp's ends for a fade.
            for (int g = 0; g < piece.gainCount; ++g) {
                const PieceGain& gain = piece.gains[static_cast<std::size_t>(g)];
                const float g0 = gain.at(a), g1 = gain.at(b - 1);
                const std::int16_t c[4] = {scaled(part.min, g0), scaled(part.min, g1),
                                           scaled(part.max, g0), scaled(part.max, g1)};
                // Taking the extremes of all four covers a negative factor, which swaps minimum
                // and maximum.
                part = {*std::min_element(c, c + 4), *std::max_element(c, c + 4)};
            }
        }
        result = {std::min(result.min, part.min), std::max(result.max, part.max)};
        any = true;
    }
    return any ? result : SamplePeak{};
}

std::vector<Piece> withGain(std::vector<Piece> pieces, const PieceGain& gain, int channels) {
    std::int64_t position = 0;
    for (Piece& piece : pieces) {
        if (piece.block) {
            // Rendering bakes the gains in and leaves gainCount at 0.
            if (piece.gainCount == Piece::kMostGains) piece = rendered(piece, channels);
            PieceGain added = gain;
            // Offsetting the origin by the piece's place in the list makes one fade run across all
            // pieces: piece frame i gets the gain of list frame position + i, and silent pieces
            // still advance position.
            added.origin = gain.origin + gain.direction * position;
            piece.gains[static_cast<std::size_t>(piece.gainCount++)] = added;
        }
        position += piece.frames;
    }
    return pieces;
}

Piece rendered(const Piece& piece, int channels) {
    auto samples = std::make_unique_for_overwrite<std::int16_t[]>(
        static_cast<std::size_t>(piece.frames * channels));
    readPiece(piece, 0, piece.frames, channels, samples.get());
    Piece fresh;
    fresh.block = std::make_shared<const SampleBlock>(std::move(samples), piece.frames, channels);
    fresh.frames = piece.frames;
    return fresh;
}

std::vector<Piece> silence(std::int64_t frames) {
    // A count of zero or less is dropped once a PieceList is built from it.
    Piece silence;
    silence.frames = frames;
    return {silence};
}

}  // namespace oq
