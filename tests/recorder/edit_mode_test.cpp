#include "components/widgets/lever_switch.h"
#include "recorder/take_editor.h"
#include "support/recorder_fixture.h"

#include <QDialog>
#include <QProgressBar>

namespace {

struct EditModeTest : RecorderTest {
    TakeEditor& editor() { return recorder().editor(); }
    WaveDocument& document() { return editor().document(); }
    QByteArray contents(const QString& path) {
        editor().waitForPendingSave();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Clicks `buttonName`, and in the dialog it opens moves the switch to `position` and
    // presses OK, or Cancel when `position` is -1.
    void AnswerDialog(const char* buttonName, int position) {
        QTimer::singleShot(0, [position] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            if (position < 0) return dialog->reject();
            dialog->findChild<LeverSwitch*>()->setPosition(position);
            dialog->findChild<QPushButton*>("OKButton")->click();
        });
        button(buttonName)->click();
    }
};

// Ctrl+Z and Ctrl+Shift+Z edit the take shown, and nothing once an empty take is selected. The
// take edited again, trashed, and a new one recorded while the keys and the menu try every kind of
// edit on the old one: the new recording is what the take file holds.
TEST_F(EditModeTest, UndoAndRedoReachOnlyTheTakeShownAndNoEditATakeBeingRecorded) {
    const QString file = recordTake(44100, 0.25f);
    program->window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program->window()));
    const QByteArray recorded = contents(file);
    item("mnuSelectAll")->trigger();
    item("mnuReverse")->trigger();
    const QByteArray reversed = contents(file);
    ASSERT_NE(reversed, recorded);
    QTest::keyClick(&program->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(contents(file), recorded);
    QTest::keyClick(&program->window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(contents(file), reversed);
    QTest::keyClick(&program->window(), Qt::Key_Z, Qt::ControlModifier);
    button("Recording 2")->click();
    QTest::keyClick(&program->window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(contents(file), recorded) << "the take nobody sees stays as it is";

    button("Recording 1")->click();
    waitForTake();
    item("mnuSelectAll")->trigger();
    item("mnuReverse")->trigger();
    prompts->answerNext(PromptButton::Yes);
    button("Trash current recording")->click();
    recordTake(22050, 0.5f, [&] {
        for (const char* name : {"mnuUndo", "mnuSelectAll", "mnuReverse", "mnuZoomIn"}) {
            EXPECT_FALSE(item(name)->isEnabled()) << name;
            item(name)->trigger();
        }
        QTest::keyClick(&program->window(), Qt::Key_Z, Qt::ControlModifier);
        editor().waitForPendingSave();
        EXPECT_FALSE(saveWave(document().snapshot(), file).isEmpty()) << "a file being recorded";
    });
    const ReadWave take = readTestWave(file);
    EXPECT_EQ(take.frames(), 22050);
    EXPECT_NEAR(*std::max_element(take.samples.begin(), take.samples.end()), 0.5, 0.01);
}

// Play runs until the progress reaches 100, and nothing changes the take while it plays; then the
// dialogs amplify and insert silence into the take file, and Cancel changes nothing.
TEST_F(EditModeTest, PlayRunsToTheEndAndTheDialogsAmplifyAndInsertSilenceIntoTheTakeFile) {
    const QString file = recordTake(4410, 0.25f);
    button("Play")->click();
    EXPECT_TRUE(program->context().Playing);
    EXPECT_FALSE(button("Record")->isEnabled());
    button("Trash current recording")->click();
    EXPECT_EQ(program->window().statusText(), "Stop the playback before trashing the take.");
    EXPECT_TRUE(recorder().isRecorded(0));
    EXPECT_FALSE(item("mnuReverse")->isEnabled()) << "nothing changes the take while it plays";
    auto* output = static_cast<OfflineAudioDevice*>(program->backends().audio->outputDevice());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            output->pull(4);
            return !program->context().Playing;
        },
        3000));
    EXPECT_EQ(program->window().findChild<QProgressBar*>("progressBar")->value(), 100);

    AnswerDialog("cmdVolume", -1);
    AnswerDialog("cmdInsertSilence", -1);
    editor().waitForPendingSave();
    EXPECT_FALSE(document().canUndo()) << "Cancel changes nothing";
    AnswerDialog("cmdVolume", 2);  // as it opens: x 2
    editor().waitForPendingSave();
    const ReadWave louder = readTestWave(file);
    EXPECT_NEAR(*std::max_element(louder.samples.begin(), louder.samples.end()), 0.5, 0.01);
    document().setCursor(0);
    AnswerDialog("cmdInsertSilence", 0);  // the top: 3 seconds
    editor().waitForPendingSave();
    EXPECT_EQ(readTestWave(file).frames(), 4410 + 44100 * 3);
}

}  // namespace
