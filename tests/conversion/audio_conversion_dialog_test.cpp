/*
 * Drives the audio conversion dialog through its buttons. Scripted prompts answer its file choices
 * and questions, and a background job runner with one worker does the conversion. Each test queues
 * a chosen file or an answer on the prompts before the click that asks for it. It then checks the
 * captions, the keyword string, the status bar, the messages shown and the files on disk. A
 * conversion's end is awaited through the dialog's conversionFinished signal.
 */
#include "conversion/audio_conversion_dialog.h"
#include "components/prompts/scripted_prompts.h"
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

class AudioConversionTest : public ::testing::Test {
  protected:
    // Writes one second (44100 frames) of stereo sine at 44100 Hz, with the same sample on both
    // channels. It returns path so the call can go straight into chooseFileNext.
    QString writeWave(const QString& path) {
        writeTestWave(path, 44100, 2, 44100, [](long f, int) { return 0.3f * std::sin(f * 0.1f); });
        return path;
    }
    // Our own staging folders in the system's temporary folder.
    static QStringList StagingFolders() {
        // Matches entries of any kind named after the application followed by a dash.
        return QDir(QDir::tempPath())
            .entryList({QCoreApplication::applicationName() + "-*"}, QDir::AllEntries);
    }
    QTemporaryDir dir_;
    ScriptedPrompts prompts_;
    BackgroundJobs jobs_{1};
    // Declared after prompts_ and jobs_, so the dialog is built after both and destroyed before
    // them.
    std::unique_ptr<AudioConversionDialog> dialog_ =
        std::make_unique<AudioConversionDialog>(prompts_, jobs_);
};

TEST_F(AudioConversionTest, DirectionSwitchClearsCaptionsAndConvertNeedsASource) {
    // Only the choice is scripted, so "a b.wav" need not exist for its captions to fill in.
    prompts_.chooseFileNext(dir_.filePath("a b.wav"));
    dialog_->cmdSource->click();
    // The destination keeps the folder, the name and its blank, and swaps the ending to .mp3.
    EXPECT_EQ(dialog_->lblDestinationFile->text(), dir_.filePath("a b.mp3"));
    EXPECT_EQ(prompts_.shownOpenDialogs.value(0).filter, "Wave files(*.wav)|*.wav");
    dialog_->sliderCompression->setValue(0);
    EXPECT_EQ(dialog_->chosenKeywords(), "if48 iBw160 iLevel0 iOM_S");

    // Switching direction empties both captions, and the keywords switch to the decoding set.
    dialog_->optMp3ToWave->click();
    EXPECT_EQ(dialog_->lblSourceFile->text(), "");
    EXPECT_EQ(dialog_->lblDestinationFile->text(), "");
    EXPECT_EQ(dialog_->chosenKeywords(), "iSFORCE iRDEPTH_BIT iRIFF_WAVEPCM");
    dialog_->cmdConvert->click();
    // Without a source, Convert shows only this message; it is the first, so nothing was asked
    // before it.
    ASSERT_EQ(prompts_.shownMessages.size(), 1);
    EXPECT_EQ(prompts_.shownMessages[0].text, "Please select a file be converted first...");
}

TEST_F(AudioConversionTest, ExistingDestinationAnsweredNoChangesNothing) {
    prompts_.chooseFileNext(writeWave(dir_.filePath("song.wav")));
    dialog_->cmdSource->click();
    ASSERT_TRUE(writeFile(dir_.filePath("song.mp3"), "old"));
    // This answer is queued before the click; the overwrite question takes it.
    prompts_.answerNext(PromptButton::No);
    dialog_->cmdConvert->click();
    ASSERT_EQ(prompts_.shownMessages.size(), 1);
    // The question defaults to No, so accepting the default keeps the old file.
    EXPECT_EQ(prompts_.shownMessages[0].defaultButton, PromptButton::No);
    // No conversion started: Convert stays enabled, the status bar stays empty and the old content
    // is unchanged.
    EXPECT_TRUE(dialog_->cmdConvert->isEnabled());
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), "");
    EXPECT_EQ(ReadFile(dir_.filePath("song.mp3")), "old");
}

TEST_F(AudioConversionTest, BlanksAndCapitalsConvertAndLeaveNoStagedFile) {
    // A temporary folder of this test's own: the other tests of this program, running beside it,
    // make and remove staging folders of the same name in the shared one.
    const std::optional<QByteArray> sharedTemp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    ASSERT_TRUE(QDir(dir_.path()).mkdir("tmp"));
    // QDir::tempPath() follows TMPDIR on Unix, so StagingFolders looks only in the test's own
    // folder from here on.
    qputenv("TMPDIR", dir_.filePath("tmp").toLocal8Bit());
    const auto restore =
        qScopeGuard([&] { sharedTemp ? qputenv("TMPDIR", *sharedTemp) : qunsetenv("TMPDIR"); });
    const QStringList stagingBefore = StagingFolders();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("My Music"));
    const QString folder = dir_.filePath("My Music");
    prompts_.chooseFileNext(writeWave(folder + "/Song One.wav"));
    dialog_->cmdSource->click();
    QSignalSpy finished(dialog_.get(), &AudioConversionDialog::conversionFinished);
    dialog_->cmdConvert->click();
    // The conversion runs on the worker, so right after the click the button is already disabled.
    EXPECT_FALSE(dialog_->cmdConvert->isEnabled());
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), "Converting audio file. Please wait...");
    // QSignalSpy::wait runs the event loop for up to 20 seconds, so the dialog's end-of-conversion
    // handling runs on this thread meanwhile.
    ASSERT_TRUE(finished.wait(20000));

    ASSERT_EQ(prompts_.shownMessages.size(), 1);
    EXPECT_EQ(prompts_.shownMessages[0].text, "File converted succesfully");
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), "New file created succesfully.");
    EXPECT_TRUE(dialog_->cmdConvert->isEnabled());
    // Listing hidden files too shows that no staged or partial file was left beside the source.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Song One.mp3", "Song One.wav"}));
    EXPECT_EQ(readTestWave(folder + "/Song One.mp3").channels, 2);
    EXPECT_EQ(StagingFolders(), stagingBefore);
}

// The close box asks while converting; a 96 kHz wave is said to be resampled, and that outcome
// shows again when the mouse leaves a control (and its hint) for the frame.
TEST_F(AudioConversionTest, CloseBoxAsksWhileConvertingAndHintsGiveWayOnLeave) {
    // With this attribute off, a close only hides the dialog and never deletes it; dialog_ still
    // owns it.
    dialog_->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    prompts_.chooseFileNext(dir_.filePath("high.wav"));
    // The wave is written after its choice is queued but before the click that takes it: 96000
    // frames at 96 kHz make one second.
    writeTestWave(dir_.filePath("high.wav"), 96000, 2, 96000,
                  [](long f, int) { return 0.3f * std::sin(f * 0.05f); });
    dialog_->cmdSource->click();
    QSignalSpy finished(dialog_.get(), &AudioConversionDialog::conversionFinished);
    dialog_->cmdConvert->click();
    // This answers the question the close box asks while converting; No keeps the dialog open.
    prompts_.answerNext(PromptButton::No);
    dialog_->close();
    ASSERT_EQ(prompts_.shownMessages.size(), 1);
    EXPECT_TRUE(dialog_->isVisible());
    ASSERT_TRUE(finished.wait(20000));
    const QString outcome =
        "New file created succesfully. Resampled from 96000 Hz to 48000 Hz, "
        "since an mp3 cannot hold 96000 Hz.";
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), outcome);
    // Hovering a control replaces the status text with that control's hint.
    QTest::mouseMove(dialog_->cmdSource);
    EXPECT_TRUE(dialog_->InfoStatusBar->currentMessage().startsWith("Select file to be"));
    // Moving onto the frame near its corner leaves the control, and the stored outcome is shown
    // again.
    QTest::mouseMove(dialog_->cmdSource->parentWidget(), QPoint(2, 2));
    EXPECT_EQ(dialog_->InfoStatusBar->currentMessage(), outcome);
}

}  // namespace
