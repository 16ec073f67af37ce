#pragma once

#include <QString>

#include <sndfile.h>

#include <functional>
#include <vector>

// Test sounds written with libsndfile: `frames` frames at `rate`, each channel's sample given by
// `sample(frame, channel)`. 32-bit float WAV, so levels stay exact, unless another of libsndfile's
// formats is given.
inline constexpr int kPcm16Wave = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
bool writeTestWave(const QString& path, int rate, int channels, long frames,
                   const std::function<float(long frame, int channel)>& sample,
                   int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT);

struct ReadWave {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
    long frames() const { return channels ? static_cast<long>(samples.size()) / channels : 0; }
};
// Reads a whole sound file; channels is 0 when it cannot be opened.
ReadWave readTestWave(const QString& path);
