// Pad sounds the fuzz target found faults with, read again by the real loader.
#include "components/audio/playback/sample_buffer.h"

#include <cmath>

namespace {

QString fuzzCase(const char* name) {
    return QStringLiteral(OQ_TESTS_DIR "/components/audio/fuzz_cases/") + QLatin1String(name);
}

// A float wave whose sample is not a number: it reached the mixer and spoilt the whole mix.
TEST(PadWaveFuzzCases, NotANumberSampleLoadsAsSilence) {
    const LoadedSamples loaded = loadSampleFile(fuzzCase("pad-nan-float.wav"));
    ASSERT_TRUE(loaded.buffer) << loaded.error.toStdString();
    ASSERT_FALSE(loaded.buffer->samples.empty());
    for (float sample : loaded.buffer->samples) EXPECT_EQ(sample, 0.0f);
}

}  // namespace
