/*
 * Test helpers: one writes interleaved 16-bit samples as a WAV file by wrapping them in a
 * one-piece PieceList passed to saveWave, the other reads a whole document back into one
 * interleaved vector.
 */
#pragma once

#include "components/editor/wave_document.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace oq {

using Samples = std::vector<std::int16_t>;

// Writes interleaved 16-bit samples as a WAV file, through the editor's own writer.
inline QString writeWave(const QString& path, int rate, int channels, Samples samples) {
    Piece piece;
    // Integer division drops any trailing partial frame.
    piece.frames = static_cast<std::int64_t>(samples.size()) / channels;
    piece.block = std::make_shared<const SampleBlock>(std::move(samples), channels);
    return saveWave(
        {std::make_shared<const PieceList>(std::vector<Piece>{piece}, channels), rate, channels},
        path);
}

inline Samples SamplesOf(const WaveDocument& document) {
    // Length times channel count samples, so read can fill every frame from 0 to the end.
    Samples all(static_cast<std::size_t>(document.length() * document.channelCount()));
    document.snapshot().pieces->read(0, document.length(), all.data());
    return all;
}

}  // namespace oq
