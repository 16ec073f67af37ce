#pragma once

#include "components/editor/wave_pieces.h"

#include <QString>

#include <memory>

namespace oq {

// A take as the editor holds it: its pieces, rate and channel count.
struct WaveSnapshot {
    std::shared_ptr<const PieceList> pieces;
    int sampleRate = 44100;
    int channels = 1;
};

struct LoadedWave {
    WaveSnapshot wave;
    QString error;  // why it could not be read, when not empty
};

// Reads any wave libsndfile reads (PCM or float), block by block into 16-bit blocks at the
// file's own rate and channel count (one or two; more keep their first two).
LoadedWave loadWave(const QString& path);

// Writes the wave as 16-bit PCM WAV into a temporary file beside `path` and renames it over
// `path`, so the file is always either the old take or the new one whole; never over a file a
// writer claimed (WriterClaim). Empty on success.
QString saveWave(const WaveSnapshot& wave, const QString& path);

}  // namespace oq
