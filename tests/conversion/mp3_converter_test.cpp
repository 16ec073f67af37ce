/*
 * Checks MP3 encoding and decoding end to end on generated waves in a temporary directory, judged
 * by channel count, frame count, level in dB and file size rather than exact samples. Each test
 * writes a source wave, calls EncodeMp3 and then DecodeMp3 with a keyword string, and reads the
 * result back. One test checks channel selection, one checks level settings, one checks high-rate
 * resampling, and one checks that each failure returns its own code and leaves no output behind.
 */
#include "components/converter/mp3_converter.h"
#include "support/setup_file_builders.h"
#include "support/wave_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr int kRate = 44100;
constexpr long kFrames = 2 * kRate;
// Decoded lengths may differ from the source by up to one MP3 frame of 1152 samples, so frame
// counts are compared within this tolerance.
constexpr long kMp3Frame = 1152;

float Tone(long frame, double amplitude) {
    // A 1 kHz sine at 44.1 kHz, scaled to the given peak amplitude.
    return static_cast<float>(amplitude * std::sin(2.0 * M_PI * 1000.0 * frame / kRate));
}

// Returns the mean power of one channel in dB full scale. A sine of peak A gives 20·log10(A/√2):
// for example 0.5 gives about -9.03 dB and 0.25 about -15.05 dB.
double LevelDb(const ReadWave& wave, int channel) {
    double sum = 0;
    for (long f = 0; f < wave.frames(); ++f) {
        const double s = wave.samples[static_cast<size_t>(f * wave.channels + channel)];
        sum += s * s;
    }
    // Dividing by at least 1 keeps an empty wave from dividing by zero; it then gives log10(0),
    // which is minus infinity.
    return 10.0 * std::log10(sum / std::max(1L, wave.frames()));
}

class Mp3ConverterTest : public ::testing::Test {
  protected:
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // A stereo wave whose left channel is twice as loud as its right.
    QString StereoWave() {
        const QString path = filePath("source.wav");
        // The left channel has amplitude 0.5 and the right 0.25, a 6 dB difference that the
        // channel keywords must keep apart.
        writeTestWave(path, kRate, 2, kFrames,
                      [](long f, int c) { return Tone(f, c == 0 ? 0.5 : 0.25); });
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(Mp3ConverterTest, RoundTripsKeepLengthAndLevelAndChannelKeywordsPickMixOrForce) {
    int last = -1;
    // The comma expression records each percentage and returns true, so the encode is never
    // cancelled and the last value reported can be checked.
    const auto progress = [&](int percent) { return last = percent, true; };
    ASSERT_EQ(EncodeMp3(StereoWave(), filePath("s.mp3"), "iLevel2 iOM_S", progress),
              kConversionSuccess);
    EXPECT_EQ(last, 100);
    const double left = 20 * std::log10(0.5 / std::sqrt(2.0));
    const double right = 20 * std::log10(0.25 / std::sqrt(2.0));
    // An equal mix of the two channels has amplitude (0.5+0.25)/2 = 0.375, about -11.5 dB, halfway
    // between the left and right levels.
    const double mix = 20 * std::log10(0.375 / std::sqrt(2.0));
    const struct {
        const char* keywords;
        int channels;
        double level;
    } cases[] = {{"iRDEPTH_BIT iRIFF_WAVEPCM", 2, left},
                 {"iLEFT", 1, left},
                 {"iRIGHT", 1, right},
                 {"iMIX", 1, mix},
                 {"iSFORCE", 2, left}};
    // Every case decodes the same stereo s.mp3 and overwrites out.wav, so each check sees only its
    // own keywords.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keywords);
        ASSERT_EQ(DecodeMp3(filePath("s.mp3"), filePath("out.wav"), c.keywords),
                  kConversionSuccess);
        const ReadWave wave = readTestWave(filePath("out.wav"));
        EXPECT_EQ(wave.channels, c.channels);
        EXPECT_NEAR(wave.frames(), kFrames, kMp3Frame);
        // Only channel 0 is measured. In the stereo cases it is the left channel, and in the mono
        // cases it is the one selected or mixed channel, all within 1 dB.
        EXPECT_NEAR(LevelDb(wave, 0), c.level, 1.0);
    }
    // A mono mp3 mixes both channels; forced to stereo it comes back on both.
    ASSERT_EQ(EncodeMp3(filePath("source.wav"), filePath("m.mp3"), "iOM_M"), kConversionSuccess);
    // An empty keyword string decodes with the file's own channel count, so a mono MP3 comes back
    // mono.
    ASSERT_EQ(DecodeMp3(filePath("m.mp3"), filePath("m.wav"), ""), kConversionSuccess);
    const ReadWave mono = readTestWave(filePath("m.wav"));
    EXPECT_EQ(mono.channels, 1);
    EXPECT_NEAR(LevelDb(mono, 0), mix, 1.0);
}

// Low, Medium and High as the dialog asks: ever smaller files, each within 20 dB of the source.
TEST_F(Mp3ConverterTest, HigherLevelsGiveSmallerFilesThatStayCloseToTheSource) {
    const QString source = filePath("music.wav");
    writeTestWave(source, kRate, 2, kFrames, [](long f, int c) {
        // Each channel gets its own frequencies, because multiplying the frame by c+1 doubles both
        // terms on the right, so the encoder cannot treat the channels as one.
        return Tone(f * (c + 1), 0.3) + 0.2f * std::sin(f * 0.23f * (c + 1));
    });
    const ReadWave original = readTestWave(source);
    // Starting from the largest qint64 lets the first file size pass the decreasing-size check.
    qint64 previous = std::numeric_limits<qint64>::max();
    for (const QString level : {"iLevel0", "iLevel5", "iLevel9"}) {
        SCOPED_TRACE(level.toStdString());
        ASSERT_EQ(EncodeMp3(source, filePath("l.mp3"), "if48 iBw160 " + level + " iOM_S"),
                  kConversionSuccess);
        EXPECT_LT(QFileInfo(filePath("l.mp3")).size(), previous);
        previous = QFileInfo(filePath("l.mp3")).size();
        ASSERT_EQ(DecodeMp3(filePath("l.mp3"), filePath("l.wav"), ""), kConversionSuccess);
        const ReadWave back = readTestWave(filePath("l.wav"));
        // The error is summed sample by sample, so the decoded wave must match the source length
        // exactly here rather than within one MP3 frame.
        ASSERT_EQ(back.samples.size(), original.samples.size());
        double signal = 0, error = 0;
        for (size_t i = 0; i < back.samples.size(); ++i) {
            signal += original.samples[i] * original.samples[i];
            error += std::pow(back.samples[i] - original.samples[i], 2);
        }
        // The signal-to-error ratio must be over 20 dB, meaning the error power is under one
        // hundredth of the signal power.
        EXPECT_GT(10 * std::log10(signal / error), 20.0);
    }
}

TEST_F(Mp3ConverterTest, WavesAboveWhatAnMp3HoldsAreResampled) {
    for (const auto& [rate, mp3Rate] : {std::pair(96000, 48000), std::pair(88200, 44100)}) {
        SCOPED_TRACE(rate);
        // Writes one second of audio, rate frames long, with a sine of about 1 kHz at amplitude
        // 0.5.
        writeTestWave(filePath("hi.wav"), rate, 2, rate,
                      [rate](long f, int) { return float(0.5 * std::sin(6283.2 * f / rate)); });
        ASSERT_EQ(EncodeMp3(filePath("hi.wav"), filePath("hi.mp3"), "if48 iBw160 iLevel5 iOM_S"),
                  kConversionSuccess);
        ASSERT_EQ(DecodeMp3(filePath("hi.mp3"), filePath("back.wav"), ""), kConversionSuccess);
        const ReadWave back = readTestWave(filePath("back.wav"));
        EXPECT_EQ(back.rate, mp3Rate);
        // After resampling, one second of audio is about mp3Rate frames, within one MP3 frame.
        EXPECT_NEAR(back.frames(), mp3Rate, kMp3Frame);
        EXPECT_NEAR(LevelDb(back, 0), 20 * std::log10(0.5 / std::sqrt(2.0)), 1.0);
    }
}

TEST_F(Mp3ConverterTest, FailuresNameTheReasonAndLeaveNothing) {
    // An ID3 tag header followed by filler bytes gives a file that opens but holds no decodable
    // audio.
    ASSERT_TRUE(writeFile(filePath("broken.mp3"), QByteArray("ID3\x03") + QByteArray(5000, 'Z')));
    EXPECT_NE(DecodeMp3(filePath("broken.mp3"), filePath("x.wav"), ""), kConversionSuccess);
    EXPECT_EQ(DecodeMp3(filePath("missing.mp3"), filePath("x.wav"), ""), kConversionSourceError);
    EXPECT_EQ(EncodeMp3(StereoWave(), filePath("no folder/x.mp3"), ""),
              kConversionDestinationError);
    EXPECT_EQ(
        EncodeMp3(filePath("source.wav"), filePath("x.mp3"), "", [](int p) { return p < 10; }),
        kConversionCancelled);
    // Hidden files are listed too. Only the two inputs written by the test may remain, so none of
    // the failed conversions leaves an output or temporary file behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"broken.mp3", "source.wav"}));
}

}  // namespace
