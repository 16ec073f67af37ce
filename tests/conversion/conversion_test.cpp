// The mp3 converter, and the dialog that runs it on a worker.
#include "components/converter/mp3_converter.h"
#include "components/prompts/scripted_prompts.h"
#include "conversion/audio_conversion_dialog.h"
#include "support/setup_file_builders.h"
#include "support/wave_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStatusBar>

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int kRate = 44100;
constexpr long kFrames = 2 * kRate;
constexpr long kMp3Frame = 1152;

float Tone(long frame, double amplitude) {
    return static_cast<float>(amplitude * std::sin(2.0 * M_PI * 1000.0 * frame / kRate));
}

double LevelDb(const ReadWave& wave, int channel) {
    double sum = 0;
    for (long f = 0; f < wave.frames(); ++f) {
        const double s = wave.samples[static_cast<size_t>(f * wave.channels + channel)];
        sum += s * s;
    }
    return 10.0 * std::log10(sum / std::max(1L, wave.frames()));
}

class Mp3ConverterTest : public ::testing::Test {
  protected:
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // A stereo wave whose left channel is twice as loud as its right.
    QString StereoWave() {
        const QString path = filePath("source.wav");
        writeTestWave(path, kRate, 2, kFrames,
                      [](long f, int c) { return Tone(f, c == 0 ? 0.5 : 0.25); });
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(Mp3ConverterTest, RoundTripsKeepLengthAndLevelAndChannelKeywordsPickMixOrForce) {
    int last = -1;
    const auto progress = [&](int percent) { return last = percent, true; };
    ASSERT_EQ(EncodeMp3(StereoWave(), filePath("s.mp3"), "iLevel2 iOM_S", progress),
              kConversionSuccess);
    EXPECT_EQ(last, 100);
    // Back as long as the source, sample for sample where the source had it (the encoder's delay
    // taken off): the coding noise 20 dB below the sound.
    ASSERT_EQ(DecodeMp3(filePath("s.mp3"), filePath("out.wav"), "iRDEPTH_BIT iRIFF_WAVEPCM"),
              kConversionSuccess);
    const ReadWave source = readTestWave(filePath("source.wav"));
    const ReadWave back = readTestWave(filePath("out.wav"));
    ASSERT_EQ(back.samples.size(), source.samples.size());
    double signal = 0, error = 0;
    for (size_t i = 0; i < back.samples.size(); ++i) {
        signal += source.samples[i] * source.samples[i];
        error += std::pow(back.samples[i] - source.samples[i], 2);
    }
    EXPECT_GT(10 * std::log10(signal / error), 20.0);
    const double left = 20 * std::log10(0.5 / std::sqrt(2.0));
    const double right = 20 * std::log10(0.25 / std::sqrt(2.0));
    const double mix = 20 * std::log10(0.375 / std::sqrt(2.0));
    const struct {
        const char* keywords;
        int channels;
        double level;
    } cases[] = {{"iLEFT", 1, left}, {"iRIGHT", 1, right}, {"iMIX", 1, mix}, {"iSFORCE", 2, left}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keywords);
        ASSERT_EQ(DecodeMp3(filePath("s.mp3"), filePath("out.wav"), c.keywords),
                  kConversionSuccess);
        const ReadWave wave = readTestWave(filePath("out.wav"));
        EXPECT_EQ(wave.channels, c.channels);
        EXPECT_NEAR(wave.frames(), kFrames, kMp3Frame);
        EXPECT_NEAR(LevelDb(wave, 0), c.level, 1.0);
    }
    // A mono mp3 mixes both channels; forced to stereo it comes back on both.
    ASSERT_EQ(EncodeMp3(filePath("source.wav"), filePath("m.mp3"), "iOM_M"), kConversionSuccess);
    ASSERT_EQ(DecodeMp3(filePath("m.mp3"), filePath("m.wav"), ""), kConversionSuccess);
    const ReadWave mono = readTestWave(filePath("m.wav"));
    EXPECT_EQ(mono.channels, 1);
    EXPECT_NEAR(LevelDb(mono, 0), mix, 1.0);
}

TEST_F(Mp3ConverterTest, FailuresNameTheReasonAndLeaveNothing) {
    ASSERT_TRUE(writeFile(filePath("broken.mp3"), QByteArray("ID3\x03") + QByteArray(5000, 'Z')));
    EXPECT_NE(DecodeMp3(filePath("broken.mp3"), filePath("x.wav"), ""), kConversionSuccess);
    EXPECT_EQ(DecodeMp3(filePath("missing.mp3"), filePath("x.wav"), ""), kConversionSourceError);
    EXPECT_EQ(EncodeMp3(StereoWave(), filePath("no folder/x.mp3"), ""),
              kConversionDestinationError);
    EXPECT_EQ(
        EncodeMp3(filePath("source.wav"), filePath("x.mp3"), "", [](int p) { return p < 10; }),
        kConversionCancelled);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"broken.mp3", "source.wav"}));
}

class AudioConversionTest : public ::testing::Test {
  protected:
    // A second of a sine at `rate`.
    QString writeWave(const QString& path, int rate) {
        writeTestWave(path, rate, 2, rate, [](long f, int) { return 0.3f * std::sin(f * 0.05f); });
        return path;
    }
    // Our own staging folders in the system's temporary folder.
    static QStringList StagingFolders() {
        return QDir(QDir::tempPath())
            .entryList({QCoreApplication::applicationName() + "-*"}, QDir::AllEntries);
    }
    QTemporaryDir dir_;
    ScriptedPrompts prompts_;
    BackgroundJobs jobs_{1};
    std::unique_ptr<AudioConversionDialog> dialog_ =
        std::make_unique<AudioConversionDialog>(prompts_, jobs_);
};

// An mp3 already there is asked about and answered No; the other direction has no source yet.
TEST_F(AudioConversionTest, AnExistingDestinationAnsweredNoChangesNothingAndConvertNeedsASource) {
    prompts_.chooseFileNext(writeWave(dir_.filePath("song.wav"), 44100));
    dialog_->cmdSource->click();
    EXPECT_EQ(dialog_->lblDestinationFile->text(), dir_.filePath("song.mp3"));
    dialog_->sliderCompression->setValue(0);
    EXPECT_EQ(dialog_->chosenKeywords(), "if48 iBw160 iLevel0 iOM_S");
    ASSERT_TRUE(writeFile(dir_.filePath("song.mp3"), "old"));
    prompts_.answerNext(PromptButton::No);
    dialog_->cmdConvert->click();
    ASSERT_EQ(prompts_.shownMessages.size(), 1);
    EXPECT_EQ(prompts_.shownMessages[0].defaultButton, PromptButton::No);
    EXPECT_TRUE(dialog_->cmdConvert->isEnabled());
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), "");
    EXPECT_EQ(ReadFile(dir_.filePath("song.mp3")), "old");

    dialog_->optMp3ToWave->click();
    EXPECT_EQ(dialog_->lblSourceFile->text(), "");
    EXPECT_EQ(dialog_->lblDestinationFile->text(), "");
    EXPECT_EQ(dialog_->chosenKeywords(), "iSFORCE iRDEPTH_BIT iRIFF_WAVEPCM");
    dialog_->cmdConvert->click();
    ASSERT_EQ(prompts_.shownMessages.size(), 2);
    EXPECT_EQ(prompts_.shownMessages[1].text, "Please select a file be converted first...");
}

// A 96 kHz wave in a folder with blanks and capitals: the close box asks while converting, the
// mp3 comes beside the wave resampled to what an mp3 holds, no staged file is left, and the
// outcome shows again when the mouse leaves a control (and its hint) for the frame.
TEST_F(AudioConversionTest, ConvertsBesideTheSourceAsksOnCloseAndLeavesNoStagedFile) {
    // A temporary folder of this test's own: the other tests of this program, running beside it,
    // make and remove staging folders of the same name in the shared one.
    const std::optional<QByteArray> sharedTemp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    ASSERT_TRUE(QDir(dir_.path()).mkdir("tmp"));
    qputenv("TMPDIR", dir_.filePath("tmp").toLocal8Bit());
    const auto restore =
        qScopeGuard([&] { sharedTemp ? qputenv("TMPDIR", *sharedTemp) : qunsetenv("TMPDIR"); });
    const QStringList stagingBefore = StagingFolders();
    dialog_->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("My Music"));
    const QString folder = dir_.filePath("My Music");
    prompts_.chooseFileNext(writeWave(folder + "/Song One.wav", 96000));
    dialog_->cmdSource->click();
    QSignalSpy finished(dialog_.get(), &AudioConversionDialog::conversionFinished);
    dialog_->cmdConvert->click();
    EXPECT_FALSE(dialog_->cmdConvert->isEnabled());
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), "Converting audio file. Please wait...");
    prompts_.answerNext(PromptButton::No);
    dialog_->close();
    ASSERT_EQ(prompts_.shownMessages.size(), 1);
    EXPECT_TRUE(dialog_->isVisible());
    ASSERT_TRUE(finished.wait(20000));

    ASSERT_EQ(prompts_.shownMessages.size(), 2);
    EXPECT_EQ(prompts_.shownMessages[1].text, "File converted succesfully");
    const QString outcome =
        "New file created succesfully. Resampled from 96000 Hz to 48000 Hz, "
        "since an mp3 cannot hold 96000 Hz.";
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), outcome);
    EXPECT_TRUE(dialog_->cmdConvert->isEnabled());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Song One.mp3", "Song One.wav"}));
    const ReadWave mp3 = readTestWave(folder + "/Song One.mp3");
    EXPECT_EQ(mp3.channels, 2);
    EXPECT_EQ(mp3.rate, 48000);
    EXPECT_NEAR(mp3.frames(), 48000, kMp3Frame);
    EXPECT_EQ(StagingFolders(), stagingBefore);
    QTest::mouseMove(dialog_->cmdSource);
    EXPECT_TRUE(dialog_->InfoStatusBar->currentMessage().startsWith("Select file to be"));
    QTest::mouseMove(dialog_->cmdSource->parentWidget(), QPoint(2, 2));
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), outcome);
}

}  // namespace
