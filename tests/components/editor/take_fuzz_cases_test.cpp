// Takes the fuzz target found faults with, read again by the real loader.
#include "components/editor/wave_file_io.h"

#include <gtest/gtest.h>

#include <vector>

namespace oq {
namespace {

QString FuzzCase(const char* name) {
    return QStringLiteral(OQ_TESTS_DIR "/components/editor/fuzz_cases/") + QLatin1String(name);
}

// A float wave whose only sample is not a number: converting it to 16 bits was undefined.
TEST(TakeFuzzCases, NotANumberSampleOpensAsSilence) {
    const LoadedWave loaded = LoadWave(FuzzCase("take-nan-float.wav"));
    ASSERT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
    ASSERT_EQ(loaded.wave.pieces->length(), 1);
    std::int16_t sample = 1;
    loaded.wave.pieces->read(0, 1, &sample);
    EXPECT_EQ(sample, 0);
}

}  // namespace
}  // namespace oq
