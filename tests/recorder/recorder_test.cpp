// The recorder in the whole program over the offline sound device, its take store, and "Save
// current recording": a take becomes the player's wave file, or stays when it cannot.
#include "recorder/take_export.h"
#include "recorder/take_store.h"
#include "setup_files/file_commands.h"
#include "support/file_size_limit.h"
#include "support/recorder_fixture.h"
#include "support/setup_file_builders.h"

#include <QDir>
#include <QFile>

namespace {

// The slot buttons count from one and the indexes from zero, so "Recording 4" is take index 3, as
// RecordingIndex and takeFile(3) show below.
TEST_F(RecorderTest, RecordsATakeStopsTrashesAndRefusesWhatItMust) {
    button("Play")->click();
    // Play with no recorded take only shows a prompt, and a count of exactly one shows that
    // nothing else came with it.
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_EQ(prompts->shownMessages[0].title, "No file to play");
    EXPECT_EQ(prompts->shownMessages[0].text, "Please record a new wave file...");

    button("Recording 4")->click();
    button("Mono Recording")->click();
    button("Sample Rate 11kHz")->click();
    button("Record")->click();
    // This is an ASSERT because every later step needs the recording to be running.
    ASSERT_TRUE(program->context().Recording);
    EXPECT_FALSE(button("Play")->isEnabled());
    button("Recording 1")->click();
    // Clicking another slot during a recording leaves the index at 3.
    EXPECT_EQ(recorder().RecordingIndex(), 3) << "no other take while recording";
    button("Trash current recording")->click();
    // A trash during recording is refused through the status line, not a prompt, so shownMessages
    // still holds one entry.
    EXPECT_EQ(program->window().statusText(), "Stop the recording before trashing it.");

    // The feed is one second of 44100 Hz stereo sine, while the take is set to mono at 11025 Hz,
    // so about 11025 frames are expected below, within 64 frames.
    feed(*input, sineWave(440, 44100, 44100, {0.5f, 0.5f}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timeShown() != "0:00.000"; }, 2000));
    button("Stop")->click();
    // 44100 fed frames at 44100 Hz make one second, so the time shown must begin with "0:01.0".
    EXPECT_TRUE(timeShown().startsWith("0:01.0")) << timeShown().toStdString();
    EXPECT_FALSE(program->context().Recording);

    const QString file = program->recorder().takes().takeFile(3);
    // Take files are named default<index>.wav in the "Temp Audio Data" folder, so index 3 gives
    // default3.wav.
    EXPECT_TRUE(file.endsWith("/Temp Audio Data/default3.wav"));
    const ReadWave take = readTestWave(file);
    EXPECT_EQ(take.rate, 11025) << "the rate follows the tool tip";
    EXPECT_EQ(take.channels, 1);
    EXPECT_NEAR(take.frames(), 11025, 64);
    // A recorded slot's button carries a picture, and it turns null again once the take is
    // trashed.
    EXPECT_FALSE(button("Recording 4")->icon().isNull()) << "the recorded-take picture";
    EXPECT_TRUE(editModeShown());
    EXPECT_TRUE(editMenuShown());
    EXPECT_FALSE(button("Record")->isEnabled());
    EXPECT_TRUE(button("Play")->isEnabled());

    // A recorded take that has not been saved counts as unsaved material.
    EXPECT_TRUE(program->fileCommands().AnyRecordedMaterialUnsaved()) << "Exit refuses now";

    // answerNext sets the reply to the next prompt, so this No makes the trash keep the take.
    prompts->answerNext(PromptButton::No);
    button("Trash current recording")->click();
    EXPECT_TRUE(recorder().isRecorded(3)) << "trash declined";
    prompts->answerNext(PromptButton::Yes);
    button("Trash current recording")->click();
    EXPECT_EQ(prompts->shownMessages.last().text, "Are you sure you want to trash this recording?");
    // After the trash is confirmed there is nothing unsaved left.
    EXPECT_FALSE(program->fileCommands().AnyRecordedMaterialUnsaved());
    // The trash only marks the slot empty, and the file stays on disk.
    EXPECT_TRUE(QFile::exists(file)) << "kept until the next recording or the clean-up";
    EXPECT_FALSE(editModeShown());
    // Edit mode ends at once, but the edit menu hides only when an empty slot is selected, which
    // the click on "Recording 2" then shows.
    EXPECT_TRUE(editMenuShown()) << "the menu stays until an empty take is selected";
    EXPECT_TRUE(button("Record")->isEnabled());
    EXPECT_TRUE(button("Recording 4")->icon().isNull());
    button("Recording 2")->click();
    EXPECT_FALSE(editMenuShown());
}

// The disk fills up (16 KiB of room): a message, what came before is kept as the take, and the
// next recording goes on as usual. A device that goes away ends the take through the same path
// (WaveRecorderTest.StopsByItselfWhenTheDeviceGoesOrTheFileCannotGrow).
TEST_F(RecorderTest, ARecordingThatStopsByItselfIsReportedAndKept) {
    {
        // The limit holds only inside this block. At four bytes a frame, as the check below
        // divides, 16 KiB hold 4096 frames, far fewer than the 22050 fed, so the file must stop
        // growing.
        FileSizeLimit limit(16 * 1024);
        button("Record")->click();
        feed(*input, sineWave(440, 44100, 22050, {0.5f, 0.5f}));
        // Recording turning false with no Stop click is the stop by itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !program->context().Recording; }, 3000));
    }
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_TRUE(prompts->shownMessages[0].text.contains("The recording stopped by itself"));
    EXPECT_TRUE(recorder().isRecorded(0));
    EXPECT_TRUE(editModeShown());
    // The take holds what fit before the limit: 16384 / 4 = 4096 frames, give or take 512.
    EXPECT_NEAR(readTestWave(recorder().CurrentTakeFile()).frames(), 16 * 1024 / 4, 512);
    button("Recording 2")->click();
    // After the limit has gone, a new take in slot index 1 records normally.
    recordTake(4410, 0.5f);  // the disk is fine again
    EXPECT_TRUE(recorder().isRecorded(1));
}

// A termination signal's quiet exit (or a dead run: tests/robustness) leaves the unsaved takes,
// the one being recorded closed whole, not a trashed one; the next start moves them aside.
TEST_F(RecorderTest, TheNextStartRecoversTheTakesAQuietExitLeft) {
    // This leaves three states: take 0 recorded, take 1 recorded then trashed, and take 2 still
    // recording at the exit.
    recordTake(4410, 0.5f);
    button("Recording 2")->click();
    recordTake(4410, 0.5f);
    prompts->answerNext(PromptButton::Yes);
    button("Trash current recording")->click();
    button("Recording 3")->click();
    button("Record")->click();
    feed(*input, sineWave(441, 44100, 22050, {0.5f, 0.5f}));
    // The wait lasts until at least 500 ms have reached the recorder, so the exit has audio to
    // close into take 2.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return recorder().waveIn()->recordedMilliseconds() >= 500; }, 3000));
    program->quietExit();
    EXPECT_EQ(midiOut->sent.back(), (ShortMessage{159, 127, 0}));
    // The first program is destroyed before a second fixture starts over the same data folder.
    program.reset();
    // A local subclass gives a second RecorderTest whose SetUp starts a new program. TestBody has
    // to be defined because gtest's Test declares it pure.
    struct Next : RecorderTest {
        void TestBody() override {}
    } next;
    next.SetUp();
    QString text;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The recovery message is picked out by its text from among all the prompts shown.
            for (const MessagePrompt& shown : next.prompts->shownMessages)
                if (shown.text.contains("Recovered Takes")) text = shown.text;
            return !text.isEmpty();
        },
        2000));
    // section('\n', 1) keeps everything after the message's first line, which is the recovered
    // folder.
    const QString folder = text.section('\n', 1);
    EXPECT_TRUE(folder.contains("/Recovered Takes/")) << text.toStdString();
    // Take 0 is whole, the trashed take 1 is not moved, and take 2 holds all 22050 fed frames
    // because the quiet exit closed it whole.
    EXPECT_EQ(readTestWave(folder + "/default0.wav").frames(), 4410);
    EXPECT_FALSE(QFile::exists(folder + "/default1.wav"));
    EXPECT_EQ(readTestWave(folder + "/default2.wav").frames(), 22050);
}

TEST_F(RecorderTest, AFailedCopyKeepsTheTakeAndSavingOverAFileAnsweredYesEmptiesIt) {
    // Save with no recorded take only shows a message.
    button("Save current recording")->click();
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_EQ(prompts->shownMessages[0].title, "No file to save");

    const QString take = recordTake(4410, 0.5f);
    QTemporaryDir folder;
    // A file where the folder should be: nothing can be written there, not even by root.
    ASSERT_TRUE(writeFile(folder.filePath("plain"), "x"));
    // The parent of this path is a plain file, so no write can succeed there.
    const QString unwritable = folder.filePath("plain/mine.wav");
    prompts->chooseFileNext(unwritable);
    button("Save current recording")->click();
    // The copy runs in the background, so the test waits until copying() turns false.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder().takeExport().copying(); }, 5000));
    ASSERT_EQ(prompts->shownMessages.size(), 2);
    // The failure message names the destination, and the take, its file and edit mode all stay.
    EXPECT_TRUE(prompts->shownMessages[1].text.contains(unwritable));
    EXPECT_TRUE(recorder().isRecorded(0));
    EXPECT_TRUE(QFile::exists(take));
    EXPECT_TRUE(editModeShown());

    const QString destination = folder.filePath("mine.wav");
    // The destination already exists, so Save asks before overwriting, and Yes is queued for that
    // prompt.
    ASSERT_TRUE(writeFile(destination, "an older file"));
    prompts->chooseFileNext(destination);
    prompts->answerNext(PromptButton::Yes);
    button("Save current recording")->click();
    // The copy must still be running just after the click, because the checks that follow test
    // what is blocked meanwhile; Reverse is disabled.
    ASSERT_TRUE(recorder().takeExport().copying());
    EXPECT_FALSE(item("mnuReverse")->isEnabled());
    EXPECT_FALSE(saveWave(recorder().editor().document().snapshot(), take).isEmpty());
    // A play request during the copy starts no playback.
    emit program->events().playOrStopRequested();  // P
    EXPECT_FALSE(program->context().Playing) << "the take goes once copied";
    EXPECT_EQ(prompts->shownMessages.last().title, "Specified file already exists");
    // The overwrite prompt offers No as its default.
    EXPECT_EQ(prompts->shownMessages.last().defaultButton, PromptButton::No);
    // When the copy ends, the slot becomes empty, the destination holds the take's 4410 frames and
    // the take file is removed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder().isRecorded(0); }, 5000));
    EXPECT_EQ(readTestWave(destination).frames(), 4410);
    EXPECT_FALSE(QFile::exists(take));
    EXPECT_FALSE(editModeShown());
    EXPECT_TRUE(button("Record")->isEnabled());
}

// This writes a mono 44100 Hz 16-bit wave alternating +0.5 and -0.5, and zero frames leave only a
// header. A failing ASSERT returns from this helper only.
void WriteTake(const QString& path, long frames) {
    ASSERT_TRUE(writeTestWave(
        path, 44100, 1, frames, [](long f, int) { return f % 2 ? 0.5f : -0.5f; }, kPcm16Wave));
}

// Two running instances: the second never touches the first one's takes.
TEST(TakeStore, EachInstanceCleansOnlyItsOwnLockedFolder) {
    QTemporaryDir base;
    // The first store is held in a unique_ptr so it can be destroyed mid-test, which runs its
    // clean-up.
    auto first = std::make_unique<TakeStore>(base.path());
    ASSERT_EQ(first->open(), "");
    WriteTake(first->takeFile(2), 100);
    {
        // While the first store is open, a second store on the same base gets another folder,
        // finds nothing of the first's to recover, and its clean-up leaves the first's take.
        TakeStore second(base.path());
        ASSERT_EQ(second.open(), "");
        EXPECT_NE(second.folder(), first->folder());
        EXPECT_EQ(second.recoverLeftovers(), "");
        second.CleanUpTempWaves();
    }
    EXPECT_TRUE(QFile::exists(first->takeFile(2))) << "the second instance left it alone";
    const QString take = first->takeFile(2);
    first.reset();
    EXPECT_FALSE(QFile::exists(take)) << "its own instance cleans it up at the end";
    TakeStore next(base.path());
    ASSERT_EQ(next.open(), "");
    // With the first store gone, a new one gets the plain "Temp Audio Data" folder again.
    EXPECT_EQ(next.takeFile(0), QDir(base.path()).filePath("Temp Audio Data/default0.wav"));
}

TEST(TakeStore, LeftoversWithAudioAreMovedAsideEmptyOnesDeleted) {
    QTemporaryDir base;
    const QString folder = base.filePath("Temp Audio Data");
    QDir().mkpath(folder);
    WriteTake(folder + "/default0.wav", 4410);
    // Zero frames leave a header with no audio.
    WriteTake(folder + "/default5.wav", 0);  // a header only
    TakeStore store(base.path());
    ASSERT_EQ(store.open(), "");
    const QString recovered = store.recoverLeftovers();
    EXPECT_TRUE(recovered.startsWith(base.filePath("Recovered Takes/")));
    EXPECT_EQ(readTestWave(recovered + "/default0.wav").frames(), 4410);
    EXPECT_EQ(QDir(recovered).entryList(QDir::Files), QStringList{"default0.wav"});
    // Both files leave the take folder: the one with audio is moved and the header-only one is
    // deleted.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    EXPECT_EQ(store.recoverLeftovers(), "") << "nothing left the second time";
}

}  // namespace
