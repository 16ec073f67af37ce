// Pad sounds and takes the fuzz targets found faults with, read again by the real loaders.
#include "components/audio/playback/sample_buffer.h"
#include "components/editor/wave_file_io.h"

namespace {

QString fuzzCase(const char* path) {
    return QStringLiteral(OQ_TESTS_DIR "/components/") + QLatin1String(path);
}

// A float wave whose sample is not a number: it reached the mixer and spoilt the whole mix.
TEST(PadWaveFuzzCases, NotANumberSampleLoadsAsSilence) {
    const LoadedSamples loaded = loadSampleFile(fuzzCase("audio/fuzz_cases/pad-nan-float.wav"));
    ASSERT_TRUE(loaded.buffer) << loaded.error.toStdString();
    ASSERT_FALSE(loaded.buffer->samples.empty());
    for (float sample : loaded.buffer->samples) EXPECT_EQ(sample, 0.0f);
}

// A float wave whose only sample is not a number: converting it to 16 bits was undefined.
TEST(TakeFuzzCases, NotANumberSampleOpensAsSilence) {
    const LoadedWave loaded = loadWave(fuzzCase("editor/fuzz_cases/take-nan-float.wav"));
    ASSERT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
    ASSERT_EQ(loaded.wave.pieces->length(), 1);
    std::int16_t sample = 1;
    loaded.wave.pieces->read(0, 1, &sample);
    EXPECT_EQ(sample, 0);
}

// A take at a rate near 2^31 frames a second: its byte rate overflowed an int on saving.
TEST(TakeFuzzCases, TakeAtAHugeRateSavesAndOpensAgain) {
    const LoadedWave loaded = loadWave(fuzzCase("editor/fuzz_cases/take-huge-rate.wav"));
    ASSERT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.wav"));
    ASSERT_EQ(saveWave(loaded.wave, copy), QString());
    const LoadedWave again = loadWave(copy);
    ASSERT_TRUE(again.error.isEmpty()) << again.error.toStdString();
    EXPECT_EQ(again.wave.sampleRate, loaded.wave.sampleRate);
    EXPECT_EQ(again.wave.pieces->length(), loaded.wave.pieces->length());
}

}  // namespace
