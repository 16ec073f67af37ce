#include "components/editor/view/wave_view.h"
#include "components/widgets/lever_switch.h"
#include "recorder/recorder_panel.h"
#include "recorder/take_editor.h"
#include "support/recorder_fixture.h"

#include <QDialog>
#include <QProgressBar>

namespace {

struct EditModeTest : RecorderTest {
    TakeEditor& editor() { return recorder().editor(); }
    WaveDocument& document() { return editor().document(); }
    QString label(const char* name) { return program->window().findChild<QLabel*>(name)->text(); }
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

TEST_F(EditModeTest, LabelsShowTheSelectionInSecondsInTheSystemsNumberFormat) {
    recordTake(88200, 0.25f);
    // Start, end and length.
    const std::pair<QLocale, QString> cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "0.500 Sec. 1.000 Sec. 0.50000 Sec."},
        {QLocale(QLocale::German, QLocale::Germany), "0,500 Sec. 1,000 Sec. 0,50000 Sec."}};
    for (const auto& [locale, shown] : cases) {
        QLocale::setDefault(locale);
        document().setSelection(22050, 44100);
        EXPECT_EQ(label("lblStartPosition") + ' ' + label("lblEndPosition") + ' ' +
                      label("lblSelectedRegion"),
                  shown);
        document().setSelection(0, 0);
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(EditModeTest, ViewAndSelectionNeverRewriteTheTakeCutDoes) {
    const QString file = recordTake(44100, 0.25f);
    const ReadWave before = readTestWave(file);
    const QByteArray bytes = contents(file);
    for (const char* name : {"cmdZoomIn", "cmdZoomIn", "cmdPanRight", "cmdPanLeft", "cmdZoomOut",
                             "CmdSelectAll", "cmdDeselect", "cmdCopy"})
        button(name)->click();
    WaveView& view = program->recorder().panel().view();
    const double zoom = view.framesPerPixel();
    emit program->events().waveViewCommand(ProgramEvents::WaveViewCommand::ZoomIn);  // keypad 8
    EXPECT_LT(view.framesPerPixel(), zoom);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_FALSE(editor().savePending());
    EXPECT_EQ(contents(file), bytes);

    document().setSelection(0, 22050);
    button("cmdCut")->click();
    editor().waitForPendingSave();
    const ReadWave after = readTestWave(file);
    ASSERT_EQ(after.frames(), 22050) << "the file lacks the cut part";
    EXPECT_TRUE(
        std::equal(after.samples.begin(), after.samples.end(), before.samples.begin() + 22050 * 2));
    button("cmdUndo")->click();
    editor().waitForPendingSave();
    EXPECT_EQ(readTestWave(file).samples, before.samples) << "undo is saved too";
    document().setSelection(0, 100);
    button("cmdShowAll")->click();
    waitForTake();
    EXPECT_EQ(document().length(), 44100) << "the take file reloaded";
    EXPECT_FALSE(document().hasSelection());
}

// A take edited, trashed, and a new one recorded while the keys and the menu try every kind of
// edit on the old one: the new recording is what the take file holds.
TEST_F(EditModeTest, NoEditUndoOrRedoReachesATakeBeingRecorded) {
    const QString file = recordTake(44100, 0.25f);
    item("mnuSelectAll")->trigger();
    item("mnuReverse")->trigger();
    prompts->answerNext(PromptButton::Yes);
    button("Trash current recording")->click();
    recordTake(22050, 0.5f, [&] {
        for (const char* name : {"mnuUndo", "mnuSelectAll", "mnuReverse", "mnuZoomIn"}) {
            EXPECT_FALSE(item(name)->isEnabled()) << name;
            item(name)->trigger();
        }
        editor().waitForPendingSave();
        EXPECT_FALSE(saveWave(document().snapshot(), file).isEmpty()) << "a file being recorded";
    });
    const ReadWave take = readTestWave(file);
    EXPECT_EQ(take.frames(), 22050);
    EXPECT_NEAR(*std::max_element(take.samples.begin(), take.samples.end()), 0.5, 0.01);
}

// Ctrl+Z and Ctrl+Shift+Z edit the take shown, and nothing once an empty take is selected.
TEST_F(EditModeTest, UndoAndRedoKeysActOnlyOnTheTakeShown) {
    const QString file = recordTake(4410, 0.25f);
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
}

TEST_F(EditModeTest, TheDialogsAmplifyAndInsertSilenceIntoTheTakeFile) {
    const QString file = recordTake(44100, 0.25f);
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
    EXPECT_EQ(readTestWave(file).frames(), 44100 * 4);
}

TEST_F(EditModeTest, PlayRunsUntilTheProgressReaches100) {
    recordTake(4410, 0.25f);
    button("Play")->click();
    EXPECT_TRUE(program->context().Playing);
    EXPECT_FALSE(button("Record")->isEnabled());
    button("Trash current recording")->click();
    EXPECT_EQ(program->window().statusText(), "Stop the playback before trashing the take.");
    EXPECT_TRUE(recorder().isRecorded(0));
    EXPECT_FALSE(item("mnuReverse")->isEnabled()) << "nothing changes the take while it plays";
    EXPECT_TRUE(item("mnuZoomIn")->isEnabled());
    auto* output = static_cast<OfflineAudioDevice*>(program->backends().audio->outputDevice());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            output->pull(4);
            return !program->context().Playing;
        },
        3000));
    EXPECT_EQ(program->window().findChild<QProgressBar*>("progressBar")->value(), 100);
}

}  // namespace
