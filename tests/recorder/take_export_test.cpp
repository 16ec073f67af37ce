// "Save current recording": a take becomes the player's wave file, or stays when it cannot.
#include "recorder/take_export.h"
#include "support/recorder_fixture.h"
#include "support/setup_file_builders.h"

namespace {

TEST_F(RecorderTest, AFailedCopyKeepsTheTakeAndSavingOverAFileAnsweredYesEmptiesIt) {
    button("Save current recording")->click();
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_EQ(prompts->shownMessages[0].title, "No file to save");

    const QString take = recordTake(4410, 0.5f);
    QTemporaryDir folder;
    // A file where the folder should be: nothing can be written there, not even by root.
    ASSERT_TRUE(writeFile(folder.filePath("plain"), "x"));
    const QString unwritable = folder.filePath("plain/mine.wav");
    prompts->chooseFileNext(unwritable);
    button("Save current recording")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder().takeExport().copying(); }, 5000));
    ASSERT_EQ(prompts->shownMessages.size(), 2);
    EXPECT_TRUE(prompts->shownMessages[1].text.contains(unwritable));
    EXPECT_TRUE(recorder().isRecorded(0));
    EXPECT_TRUE(QFile::exists(take));
    EXPECT_TRUE(editModeShown());

    const QString destination = folder.filePath("mine.wav");
    ASSERT_TRUE(writeFile(destination, "an older file"));
    prompts->chooseFileNext(destination);
    prompts->answerNext(PromptButton::Yes);
    button("Save current recording")->click();
    ASSERT_TRUE(recorder().takeExport().copying());
    EXPECT_FALSE(item("mnuReverse")->isEnabled());
    EXPECT_FALSE(saveWave(recorder().editor().document().snapshot(), take).isEmpty());
    emit program->events().playOrStopRequested();  // P
    EXPECT_FALSE(program->context().Playing) << "the take goes once copied";
    EXPECT_EQ(prompts->shownMessages.last().title, "Specified file already exists");
    EXPECT_EQ(prompts->shownMessages.last().defaultButton, PromptButton::No);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder().isRecorded(0); }, 5000));
    EXPECT_EQ(readTestWave(destination).frames(), 4410);
    EXPECT_FALSE(QFile::exists(take));
    EXPECT_FALSE(editModeShown());
    EXPECT_TRUE(button("Record")->isEnabled());
    // The dialog opened where it liked the first time, in the player's folder from then on.
    ASSERT_EQ(prompts->shownSaveDialogs.size(), 2);
    EXPECT_EQ(prompts->shownSaveDialogs[0].folder, "");
    EXPECT_NE(prompts->shownSaveDialogs[1].folder, "");
}

}  // namespace
