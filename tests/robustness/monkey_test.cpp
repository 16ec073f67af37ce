// Random user actions on the real window and its dialogs; OQ_MONKEY_SEED replays a run (each run
// names its seed first), OQ_MONKEY_ACTIONS sets its length, OQ_MONKEY_TRACE lists the actions.
#include "setup_files/file_commands.h"
#include "support/recorder_fixture.h"
#include "support/setup_file_builders.h"
#include "support/slot_text.h"

#include <QMenuBar>

#include <functional>
#include <random>

namespace {

struct MonkeyTest : RecorderTest {
    std::mt19937 random, answererRandom;  // apart: the moments the answerer runs vary
    QTemporaryDir folder;
    QTimer answerer;  // modal dialogs and popup menus are answered while they run
    // Pick returns 0 to count - 1, and count must be at least 1 for the distribution to be valid.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // Every visible, enabled control of every window but the menus.
    QList<QWidget*> Controls() {
        QList<QWidget*> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Hidden windows and popup menus are skipped, and menu bars are left out, so menus are
            // reached only through Commands.
            if (!top->isVisible() || qobject_cast<QMenu*>(top)) continue;
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (w->isVisible() && w->isEnabled() && !qobject_cast<QMenuBar*>(w)) found << w;
            }
        }
        return found;
    }
    QList<QAction*> Commands() {
        QList<QAction*> found;
        MainWindow& window = program->window();
        // Only the main window's actions are gathered, skipping separators and disabled ones.
        for (QAction* action : window.findChildren<QAction*>()) {
            // Quitting ends the run; the desktop's mixer is another program.
            if (action->isEnabled() && !action->isSeparator() &&
                action->objectName() != "mnuExit" &&
                action->objectName() != "mnuShowSoundcardMixer")
                found << action;
        }
        return found;
    }
    // The first broken promise, or "".
    QString Problem() {
        const Context& context = program->context();
        // The window title must always equal what FileCommands::titleFor gives for the current
        // file name.
        if (program->window().windowTitle() != FileCommands::titleFor(context.CurrentFileName))
            return "title " + program->window().windowTitle() + " for " + context.CurrentFileName;
        // Each numeric slot field, read back as text, must be a strict whole number within its
        // range, for example 0 to 127 for MidiNoteNumber.
        const struct {
            const char* field;
            int low, high;
        } numbers[] = {{"NoteFunction", 0, 1},   {"MidiNoteNumber", 0, 127},
                       {"MidiChannel", 0, 15},   {"MidiVelocity", 0, 127},
                       {"WaveVolume", -5000, 0}, {"WavePan", -10000, 10000},
                       {"WavePlayMode", 0, 3}};
        for (int k = 0; k < kSlotCount; ++k) {
            const NoteSlot& slot = context.NoteSlots[k];
            for (const auto& n : numbers) {
                const QString text = FieldText(slot, n.field);
                // strictWholeNumber returns nothing for text that is not a whole number, which is
                // reported like a value out of range.
                const auto value = strictWholeNumber(text);
                if (!value || *value < n.low || *value > n.high)
                    return QStringLiteral("slot %1 holds \"%2\"").arg(k).arg(text);
            }
            if (!strictBoolean(FieldText(slot, "WaveLooped")) ||
                !strictBoolean(FieldText(slot, "WavePlaying")))
                return QStringLiteral("slot %1 holds a broken flag").arg(k);
        }
        // A sounding pad sounds as its slot says (each note is handled as it comes here, so the
        // mixer's voices can be read on this thread).
        const WaveMixer& mixer = program->backends().padEngine().mixer();
        for (int pad = kFirstPad; pad <= kLastPad; ++pad) {
            const NoteSlot& slot = context.NoteSlots[pad];
            // Pads map to mixer voices from kFirstPad upward, so pad kFirstPad uses voice 0.
            const int voice = pad - kFirstPad;
            if (!mixer.soundingNow(voice)) continue;
            float left = 0, right = 0;
            // gains derives the expected left and right gains from the slot, and the exact !=
            // comparison means the mixer must hold the same values.
            WaveMixer::gains(slot.WaveVolume.value(), slot.WavePan.value(), left, right);
            const int frequency = slot.WaveFrequency.value();
            if (!slot.WavePlaying.value() || mixer.gainLeft(voice) != left ||
                mixer.gainRight(voice) != right ||
                mixer.rate(voice) != (frequency <= 0 ? 0 : std::clamp(frequency, 100, 100000)) ||
                mixer.looping(voice) != slot.WaveLooped.value())
                return QStringLiteral("pad %1's voice differs from its slot").arg(pad);
        }
        return QString();
    }
};

TEST_F(MonkeyTest, RandomActionsKeepTheTableTheChannelsAndTheTitleWhole) {
    bool given = false;
    // given is set only when the variable parses as an unsigned number, and otherwise
    // random_device picks the seed.
    const unsigned seed = qEnvironmentVariable("OQ_MONKEY_SEED").toUInt(&given);
    const unsigned used = given ? seed : std::random_device{}();
    random.seed(used);
    // Both generators start from the same seed, so a seed names the whole run.
    answererRandom.seed(used);
    const int actions = qEnvironmentVariableIsSet("OQ_MONKEY_ACTIONS")
                            ? qEnvironmentVariableIntValue("OQ_MONKEY_ACTIONS")
                            : 2000;
    qInfo("replay with OQ_MONKEY_SEED=%u OQ_MONKEY_ACTIONS=%d", used, actions);
    // The picked files include a setup that cannot be read, a wave file, a missing file and one in
    // a subfolder not made here.
    ASSERT_TRUE(writeFile(folder.filePath("broken.set"), "not a setup"));
    ASSERT_TRUE(writeTestWave(folder.filePath("tone.wav"), 44100, 2, 44100,
                              [](long, int) { return 0.1f; }));
    // Every 5 ms the answerer closes any open popup and answers a modal dialog: answererRandom() %
    // 3 is nonzero two times in three, so it rejects twice as often as it accepts.
    QObject::connect(&answerer, &QTimer::timeout, [this] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            answererRandom() % 3 ? dialog->reject() : dialog->accept();
    });
    answerer.start(5);
    const char* files[] = {"a.set", "b.set", "broken.set", "missing.set", "sub/c.set", "tone.wav"};
    const PromptButton answers[] = {PromptButton::Yes, PromptButton::No, PromptButton::Cancel,
                                    PromptButton::Ok};
    const int keys[] = {Qt::Key_A,      Qt::Key_S,  Qt::Key_D,     Qt::Key_F,
                        Qt::Key_Q,      Qt::Key_1,  Qt::Key_Space, Qt::Key_Escape,
                        Qt::Key_Left,   Qt::Key_Up, Qt::Key_F1,    Qt::Key_Return,
                        Qt::Key_Delete, Qt::Key_Z,  Qt::Key_Plus,  Qt::Key_Minus};
    QString done;
    // There are seven kinds of step, each equally likely, and only some of them set `done` for the
    // trace and the failure message.
    const std::vector<std::function<void()>> steps = {
        [&] {
            const int key = keys[Pick(std::size(keys))];
            QWidget* target =
                QApplication::focusWidget() ? QApplication::focusWidget() : &program->window();
            done = QStringLiteral("key %1").arg(key);
            // Pick(4) is zero one time in four, so a quarter of the keys come with Control.
            QTest::keyClick(target, Qt::Key(key), Pick(4) ? Qt::NoModifier : Qt::ControlModifier);
        },
        [&] {
            const QList<QWidget*> controls = Controls();
            if (controls.isEmpty()) return;
            QWidget* control = controls[Pick(controls.size())];
            // The click lands inside the control, and max(1, …) keeps Pick's count at one or more
            // for a control of zero size.
            const QPoint at(Pick(std::max(1, control->width())),
                            Pick(std::max(1, control->height())));
            done = "click " + control->objectName() + " " + control->metaObject()->className();
            QTest::mouseClick(control, Qt::LeftButton, {}, at);
        },
        [&] {
            const QList<QAction*> commands = Commands();
            QAction* command = commands[Pick(commands.size())];
            done = "command " + command->text();
            command->trigger();
        },
        [&] { prompts->chooseFileNext(folder.filePath(files[Pick(std::size(files))])); },
        [&] { prompts->answerNext(answers[Pick(std::size(answers))]); },
        [&] {
            done = "MIDI";
            // The status byte is 0x80, 0x90, 0xA0 or 0xB0 plus a channel of 0 to 15, followed by
            // two data bytes from 0 to 127.
            midiIn->inject({std::uint8_t(0x80 + 16 * Pick(4) + Pick(16)), std::uint8_t(Pick(128)),
                            std::uint8_t(Pick(128))});
        },
        [&] {
            // This feeds 2205 frames of a 441 Hz sine to the sound input, whether or not a
            // recording runs.
            feed(*input, sineWave(441, 44100, 2205, {0.3f, 0.3f}));
        },
    };
    for (int action = 0; action < actions; ++action) {
        done.clear();
        steps[Pick(int(steps.size()))]();
        // Pending events are handled before the check, so Problem sees the state the step led to.
        QCoreApplication::processEvents();
        const QString problem = Problem();
        if (qEnvironmentVariableIsSet("OQ_MONKEY_TRACE")) qDebug() << action << done;
        // The run stops at the first broken promise and names the action number and what it did.
        ASSERT_TRUE(problem.isEmpty()) << "action " << action << " (" << done << "): " << problem;
    }
}

}  // namespace
