/*
 * Helpers for audio tests. They build interleaved sine samples, push them into an
 * OfflineAudioDevice one period at a time, read the data size a WAV header declares, and measure
 * how far a recorded channel strays from an ideal sine.
 */
#include "support/capture_signals.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

// One amplitude per channel. Frame f holds its channels one after another, at f * channels + c.
std::vector<float> sineWave(double hertz, int rate, std::int64_t frames,
                            std::vector<float> amplitudes) {
    const auto channels = amplitudes.size();
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    for (std::int64_t f = 0; f < frames; ++f) {
        const double value = std::sin(2 * std::numbers::pi * hertz * double(f) / rate);
        for (std::size_t c = 0; c < channels; ++c)
            samples[f * channels + c] = static_cast<float>(amplitudes[c] * value);
    }
    return samples;
}

void feed(OfflineAudioDevice& device, const std::vector<float>& samples) {
    // The thread is joined at once, so feed returns only after every sample has been pushed. The
    // last push may hold less than a period.
    std::thread([&] {
        const std::size_t period =
            std::size_t(device.format().periodFrames) * device.format().channels;
        for (std::size_t at = 0; at < samples.size(); at += period) {
            const std::size_t count = std::min(period, samples.size() - at);
            device.push(samples.data() + at, static_cast<int>(count / device.format().channels));
        }
    }).join();
}

std::int64_t declaredDataBytes(const QString& path) {
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(44) : QByteArray();
    // Returns -1 unless the file has at least 44 bytes with "data" at offset 36, the canonical
    // 44-byte header layout.
    if (header.size() < 44 || header.mid(36, 4) != "data") return -1;
    return qFromLittleEndian<quint32>(header.constData() + 40);
}

// Checks frames from "from" up to, but not including, "to" in channel c, and returns the largest
// absolute difference from the ideal sine.
double deviation(const ReadWave& wave, int c, double amplitude, double hertz, long from, long to) {
    double largest = 0;
    for (long f = from; f < to; ++f) {
        const double expected = amplitude * std::sin(2 * std::numbers::pi * hertz * f / wave.rate);
        largest = std::max(largest, std::abs(wave.samples[f * wave.channels + c] - expected));
    }
    return largest;
}
