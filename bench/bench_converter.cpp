// The mp3 converter: encoding a 5-minute stereo wave as the dialog does by default (variable rate
// at level 5, 16 kHz band) against the lame program doing the same to the same file, and how fast
// an mp3 decodes back into a wave.
#include "components/converter/mp3_converter.h"
#include "support/wave_files.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace oq;

namespace {

constexpr int kRate = 44100;
// Five minutes at 44100 Hz is 13,230,000 frames per channel.
constexpr double kSeconds = 300;

// Music-like content: two tones and a little noise, different on each side.
QString fiveMinuteWave(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("long.wav"));
    // A linear congruential generator seeded with 1, so each run produces the same noise. (noise
    // >> 16) / 32768 - 1 spans -1 to 1, so the noise adds at most ±0.05 and the peak stays under
    // 0.55.
    unsigned noise = 1;
    writeTestWave(
        path, kRate, 2, static_cast<long>(kSeconds * kRate),
        [&noise](long f, int c) {
            noise = noise * 1103515245u + 12345u;
            const double t = static_cast<double>(f) / kRate;
            // Channel c moves the low tone from 220 Hz to 330 Hz and the high tone up by 10%, so
            // the two sides differ.
            return static_cast<float>(0.3 * std::sin(2 * M_PI * (220 + 110 * c) * t) +
                                      0.2 * std::sin(2 * M_PI * 1760 * t * (1 + 0.1 * c)) +
                                      0.05 * ((noise >> 16) / 32768.0 - 1.0));
        },
        kPcm16Wave);
    return path;
}

// Returns -1 when the work reports failure, otherwise the wall-clock seconds it took.
double secondsTaken(const std::function<bool()>& work) {
    QElapsedTimer timer;
    timer.start();
    if (!work()) return -1;
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

static void mp3_encode_vs_lame(benchmark::State& state) {
    if (QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty()) {
        state.SkipWithError("lame is not installed");
        return;
    }
    QTemporaryDir dir;
    const QString wave = fiveMinuteWave(dir);
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        ours = secondsTaken([&] {
            return EncodeMp3(wave, dir.filePath(QStringLiteral("ours.mp3")),
                             QStringLiteral("if48 iBw160 iLevel5 iOM_S")) == kConversionSuccess;
        });
        theirs = secondsTaken([&] {
            QProcess lame;
            lame.start(QStringLiteral("lame"),
                       {QStringLiteral("--silent"), QStringLiteral("-V"), QStringLiteral("5"),
                        QStringLiteral("--lowpass"), QStringLiteral("16"), wave,
                        dir.filePath(QStringLiteral("lame.mp3"))});
            // Waits at most 600000 ms; a timeout or a nonzero exit code counts as failure.
            return lame.waitForFinished(600000) && lame.exitCode() == 0;
        });
    }
    // A -1 from either timing means that encoder failed.
    if (ours < 0 || theirs < 0) {
        state.SkipWithError("an encoder failed");
        return;
    }
    // A ratio under 1 means our encoder finished sooner than lame.
    state.counters["mp3_encode_vs_lame"] = ours / theirs;
}
BENCHMARK(mp3_encode_vs_lame)->Unit(benchmark::kMillisecond)->Iterations(1);

static void mp3_decode_realtime_factor(benchmark::State& state) {
    QTemporaryDir dir;
    const QString mp3 = dir.filePath(QStringLiteral("long.mp3"));
    // The mp3 is made once before the loop, so only decoding is timed.
    if (EncodeMp3(fiveMinuteWave(dir), mp3, QStringLiteral("iBw160 iOM_S")) != kConversionSuccess) {
        state.SkipWithError("encoding failed");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        seconds += secondsTaken([&] {
            return DecodeMp3(mp3, dir.filePath(QStringLiteral("back.wav")),
                             QStringLiteral("iSFORCE iRDEPTH_BIT iRIFF_WAVEPCM")) ==
                   kConversionSuccess;
        });
    }
    // Seconds of audio decoded per second of work. For example, three runs of 300 s taking 6 s in
    // total give 900 / 6 = 150 times real time.
    state.counters["mp3_decode_realtime_factor"] = kSeconds * state.iterations() / seconds;
}
BENCHMARK(mp3_decode_realtime_factor)->Unit(benchmark::kMillisecond)->Iterations(3);
