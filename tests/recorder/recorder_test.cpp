#include "recorder/take_store.h"
#include "setup_files/file_commands.h"
#include "support/file_size_limit.h"
#include "support/recorder_fixture.h"

namespace {

TEST_F(RecorderTest, RecordsATakeStopsTrashesAndRefusesWhatItMust) {
    EXPECT_FALSE(editModeShown());
    EXPECT_FALSE(editMenuShown());
    EXPECT_TRUE(button("Record")->isEnabled());
    button("Play")->click();
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_EQ(prompts->shownMessages[0].title, "No file to play");
    EXPECT_EQ(prompts->shownMessages[0].text, "Please record a new wave file...");

    button("Recording 4")->click();
    button("Mono Recording")->click();
    button("Sample Rate 11kHz")->click();
    QSignalSpy flashes(&recorder(), &Recorder::recordButtonLit);
    button("Record")->click();
    ASSERT_TRUE(program->context().Recording);
    EXPECT_FALSE(button("Play")->isEnabled());
    button("Recording 1")->click();
    EXPECT_EQ(recorder().RecordingIndex(), 3) << "no other take while recording";
    button("Trash current recording")->click();
    EXPECT_EQ(program->window().statusText(), "Stop the recording before trashing it.");

    feed(*input, sineWave(440, 44100, 44100, {0.5f, 0.5f}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timeShown() != "0:00.000"; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !flashes.isEmpty(); }, 2000)) << "Record flashes";
    button("Stop")->click();
    EXPECT_TRUE(timeShown().startsWith("0:01.0")) << timeShown().toStdString();
    EXPECT_FALSE(program->context().Recording);

    const QString file = program->recorder().takes().takeFile(3);
    EXPECT_TRUE(file.endsWith("/Temp Audio Data/default3.wav"));
    const ReadWave take = readTestWave(file);
    EXPECT_EQ(take.rate, 11025) << "the rate follows the tool tip";
    EXPECT_EQ(take.channels, 1);
    EXPECT_NEAR(take.frames(), 11025, 64);
    EXPECT_FALSE(button("Recording 4")->icon().isNull()) << "the recorded-take picture";
    EXPECT_TRUE(button("Recording 1")->icon().isNull());
    EXPECT_TRUE(editModeShown());
    EXPECT_TRUE(editMenuShown());
    EXPECT_FALSE(button("Record")->isEnabled());
    EXPECT_TRUE(button("Play")->isEnabled());

    EXPECT_TRUE(program->fileCommands().AnyRecordedMaterialUnsaved()) << "Exit refuses now";

    prompts->answerNext(PromptButton::No);
    button("Trash current recording")->click();
    EXPECT_TRUE(recorder().isRecorded(3)) << "trash declined";
    prompts->answerNext(PromptButton::Yes);
    button("Trash current recording")->click();
    EXPECT_EQ(prompts->shownMessages.last().text, "Are you sure you want to trash this recording?");
    EXPECT_FALSE(program->fileCommands().AnyRecordedMaterialUnsaved());
    EXPECT_TRUE(QFile::exists(file)) << "kept until the next recording or the clean-up";
    EXPECT_FALSE(editModeShown());
    EXPECT_TRUE(editMenuShown()) << "the menu stays until an empty take is selected";
    EXPECT_TRUE(button("Record")->isEnabled());
    EXPECT_TRUE(button("Recording 4")->icon().isNull());
    button("Recording 2")->click();
    EXPECT_FALSE(editMenuShown());
}

// The device goes away, or the disk fills up (16 KiB of room): a message, what came before is
// kept as the take, and the next recording goes on as usual.
TEST_F(RecorderTest, ARecordingThatStopsByItselfIsReportedAndKept) {
    int take = 0;
    for (const rlim_t room : {RLIM_INFINITY, rlim_t{16 * 1024}}) {
        const bool deviceGoes = room == RLIM_INFINITY;
        prompts->shownMessages.clear();
        {
            FileSizeLimit limit(room);
            button("Record")->click();
            feed(*input, sineWave(440, 44100, 22050, {0.5f, 0.5f}));
            if (deviceGoes) input->stop();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !program->context().Recording; }, 3000));
        }
        ASSERT_EQ(prompts->shownMessages.size(), 1);
        EXPECT_TRUE(prompts->shownMessages[0].text.contains(
            deviceGoes ? "The recording device stopped" : "The recording stopped by itself"));
        EXPECT_TRUE(recorder().isRecorded(take));
        EXPECT_TRUE(editModeShown());
        const long kept = readTestWave(recorder().CurrentTakeFile()).frames();
        if (deviceGoes)
            EXPECT_NEAR(kept, 22050, 64);
        else
            EXPECT_NEAR(kept, 16 * 1024 / 4, 512);
        button(QStringLiteral("Recording %1").arg(++take + 1))->click();
    }
    recordTake(4410, 0.5f);  // the device and the disk are fine again
    EXPECT_TRUE(recorder().isRecorded(take));
}

// A termination signal's quiet exit (or a dead run: tests/robustness) leaves the unsaved takes,
// the one being recorded closed whole, not a trashed one; the next start moves them aside.
TEST_F(RecorderTest, TheNextStartRecoversTheTakesAQuietExitLeft) {
    recordTake(4410, 0.5f);
    button("Recording 2")->click();
    recordTake(4410, 0.5f);
    prompts->answerNext(PromptButton::Yes);
    button("Trash current recording")->click();
    button("Recording 3")->click();
    button("Record")->click();
    feed(*input, sineWave(441, 44100, 22050, {0.5f, 0.5f}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return recorder().waveIn()->recordedMilliseconds() >= 500; }, 3000));
    program->quietExit();
    EXPECT_EQ(midiOut->sent.back(), (ShortMessage{159, 127, 0}));
    program.reset();
    struct Next : RecorderTest {
        void TestBody() override {}
    } next;
    next.SetUp();
    QString text;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const MessagePrompt& shown : next.prompts->shownMessages)
                if (shown.text.contains("Recovered Takes")) text = shown.text;
            return !text.isEmpty();
        },
        2000));
    const QString folder = text.section('\n', 1);
    EXPECT_TRUE(folder.contains("/Recovered Takes/")) << text.toStdString();
    EXPECT_EQ(readTestWave(folder + "/default0.wav").frames(), 4410);
    EXPECT_FALSE(QFile::exists(folder + "/default1.wav"));
    EXPECT_EQ(readTestWave(folder + "/default2.wav").frames(), 22050);
}

}  // namespace
