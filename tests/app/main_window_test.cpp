// The real main window driven as a player would: switches, faders, keys, the mouse on the
// on-screen keyboard, MIDI from the keyboard and the F-keys.
#include "support/menu_entry.h"
#include "support/program_fixture.h"

#include "components/widgets/fader.h"
#include "components/widgets/lever_switch.h"
#include "components/widgets/piano_key.h"
#include "pads/pad_strip.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

struct MainWindowTest : ProgramTest {
    MainWindow* window = nullptr;
    PadsPanel* pads = nullptr;

    void SetUp() override {
        storeDevices(0, 0);
        build();
        program->start();
        window = &program->window();
        pads = &program->padsPanel();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        midiOut->sent.clear();
    }
    NoteSlot& slot(int note) { return program->context().NoteSlots.edit(note); }
    int NoteOns(int note, bool on) const {
        int count = 0;
        for (const ShortMessage& m : midiOut->sent) {
            count += m.status == 144 && m.data1 == note && (m.data2 != 0) == on;
        }
        return count;
    }
};

}  // namespace

using StartupOrder = ProgramTest;

TEST_F(StartupOrder, TheSplashFirstTheTableResetUnderItTheMidiCheckAfterIt) {
    storeDevices(0, 0);
    build();
    Application& program = *this->program;
    program.backends().splashMilliseconds = 300;
    QString descriptionWhenShown = "unset", descriptionWhenClosed = "unset";
    bool midiOpenWhenClosed = true;
    QTimer::singleShot(0, [&] {
        auto* splash = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(splash && splash->windowTitle() == "About Orvelle Quindara...");
        descriptionWhenShown = program.context().NoteSlots[60].Description;
        QObject::connect(splash, &QDialog::finished, [&] {
            descriptionWhenClosed = program.context().NoteSlots[60].Description;
            midiOpenWhenClosed = midiOut->isOpen();
        });
    });
    program.start();
    EXPECT_EQ(descriptionWhenShown, "") << "the splash is on screen before the table is reset";
    EXPECT_EQ(descriptionWhenClosed, "MIDI Note C 60  Acoustic Grand Piano")
        << "the table is reset while it shows";
    EXPECT_FALSE(midiOpenWhenClosed) << "the MIDI device check follows it";
    EXPECT_TRUE(midiOut->isOpen());
    EXPECT_TRUE(program.window().isVisible());
}

TEST_F(MainWindowTest, ThePadsSwitchesFadersAndKnobEditTheirSlotAndChannel) {
    PadStrip* pad = pads->pad(65);
    pad->sliderVolume->setFocus();
    QTest::keyClick(pad->sliderVolume, Qt::Key_Home);  // all the way down
    QTest::keyClick(pad->sliderVolume, Qt::Key_End);
    QTest::keyClick(pad->sliderVolume, Qt::Key_Home);
    EXPECT_EQ(pad->sliderVolume->value(), -5000) << "the fader stops at -50 dB";
    EXPECT_EQ(slot(65).WaveVolume.value(), -5000);
    EXPECT_TRUE(program->context().FileChanged) << "a volume change is an edit";

    pad->ModeSelector->setPosition(1);
    EXPECT_EQ(slot(65).NoteFunction.value(), SlotFunction::Wave);
    EXPECT_EQ(slot(65).Description, "No sound file selected");

    LeverSwitch* lever = pads->pad(60)->switchLoopOption;
    lever->setFocus();
    QTest::keyClick(lever, Qt::Key_Down);
    QTest::keyClick(lever, Qt::Key_Down);
    ASSERT_EQ(lever->position(), 2);
    EXPECT_EQ(slot(60).WavePlayMode.value(),
              PlayMode::HoldToPlay);  // the other three fields: pad_controls_test.cpp
    EXPECT_EQ(lever->toolTip(), "Play Wave Sound Looped - Hold to play");

    // A slot changed elsewhere moves its pad's controls, which is no edit.
    program->context().FileChanged = false;
    slot(66).WaveVolume = -1234;
    slot(66).WavePlayMode = PlayMode::Toggle;
    emit program->events().slotChanged(66);
    EXPECT_EQ(pads->pad(66)->sliderVolume->value(), -1234);
    EXPECT_EQ(pads->pad(66)->switchLoopOption->position(), 3);
    EXPECT_FALSE(program->context().FileChanged);
}

// The velocity and choke menus from the keyboard (Tab, Space, Return): a choice is an edit,
// stored in the slot's reserved fields and shown on the buttons.
TEST_F(MainWindowTest, ThePadsVelocityAndChokeMenusWorkFromTheKeyboard) {
    PadStrip* pad = pads->pad(65);
    const auto choose = [&](QToolButton* button, const QString& item) {
        button->setFocus();
        QTimer::singleShot(0, [item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no menu opened";
            for (QAction* action : menu->actions())
                if (action->text() == item) menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(button, Qt::Key_Space);
    };
    choose(pad->cmdVelocity, "Hard");
    choose(pad->cmdVelocity, "-20 dB");
    choose(pad->cmdChokeGroup, "Group 3");
    EXPECT_EQ(slot(65).Reserved2 + ' ' + slot(65).Reserved3, "115020 3");
    EXPECT_EQ(pad->cmdVelocity->text() + ' ' + pad->cmdChokeGroup->text(), "Hard 3");
    EXPECT_TRUE(program->context().FileChanged);
}

TEST_F(MainWindowTest, NoteKeysPlayWhereverTheFocusIs) {
    pads->pad(70)->sliderFrequency->setFocus();
    const int keys[] = {Qt::Key_Z,     Qt::Key_S, Qt::Key_X,      Qt::Key_C,
                        Qt::Key_F,     Qt::Key_V, Qt::Key_G,      Qt::Key_B,
                        Qt::Key_N,     Qt::Key_J, Qt::Key_M,      Qt::Key_K,
                        Qt::Key_Comma, Qt::Key_L, Qt::Key_Period, Qt::Key_Slash};
    for (int i = 0; i < 16; ++i) {
        QTest::keyPress(QApplication::focusWidget(), keys[i]);
        EXPECT_TRUE(pads->keyShownPressed(57 + i)) << i;
        QTest::keyRelease(QApplication::focusWidget(), keys[i]);
        EXPECT_EQ(NoteOns(57 + i, true), 1) << i;
        EXPECT_EQ(NoteOns(57 + i, false), 1) << i;
    }
    // Keys the pads do not use stay with the focused control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_GT(pads->pad(70)->sliderFrequency->value(), 0);
}

// A dialog that opens while keys are held (Ctrl+O, a failing pad's message) takes their releases,
// and so does another window that takes the focus: every held note ends when that happens, Ctrl
// is forgotten, and the keys play again afterwards.
TEST_F(MainWindowTest, HeldKeysEndWhenAModalWindowOrAnotherWindowTakesThem) {
    QTest::mousePress(pads->key(62), Qt::LeftButton);
    QTest::keyPress(window, Qt::Key_Z);
    QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
    QDialog dialog(window);
    QTimer::singleShot(50, &dialog, &QDialog::accept);
    dialog.exec();
    EXPECT_EQ(NoteOns(57, false), 1);
    EXPECT_EQ(NoteOns(62, false), 1);
    EXPECT_FALSE(pads->keyShownPressed(62));
    QTest::keyRelease(window, Qt::Key_Z);  // arrives late, if at all: no second note-off
    EXPECT_EQ(NoteOns(57, false), 1);
    QTest::keyClick(window, Qt::Key_Z);
    QTest::mouseClick(pads->key(62), Qt::LeftButton);
    EXPECT_EQ(NoteOns(57, true), 2) << "Ctrl is no longer held, and Z plays again";
    EXPECT_EQ(NoteOns(62, true), 2);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyPress(window, Qt::Key_C);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(NoteOns(60, false), 1);
}

TEST_F(MainWindowTest, TransposeAndVelocityKeysShowTheirLabelsAndEscapeSilencesEverything) {
    QTest::keyClick(window, Qt::Key_T);
    EXPECT_TRUE(pads->transposeInfoBarShown());
    EXPECT_EQ(pads->transposeInfoBarText(), "MIDI Transpose = 0");

    for (int i = 0; i < 52; ++i) QTest::keyClick(window, Qt::Key_F6);
    EXPECT_EQ(pads->transposeInfoBarText(), "MIDI Transpose = 50") << "F6 stops at +50";
    EXPECT_TRUE(pads->pad(60)->infoLabelShown());
    EXPECT_EQ(pads->pad(60)->lblDisplayMidiParameter->text(), "110");
    QTest::keyClick(window, Qt::Key_F5);
    EXPECT_EQ(pads->transposeInfoBarText(), "MIDI Transpose = 49");

    QTest::keyClick(window, Qt::Key_F7);
    EXPECT_EQ(pads->pad(72)->lblDisplayMidiParameter->text(), "126");
    // A second later the switches are back and the bar is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pads->pad(60)->infoLabelShown(); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pads->transposeInfoBarShown(); }, 3000));

    // Escape and All Sounds Off reach the one handler that also stops every wave pad
    // (wave_playback_test.cpp): the sweep of every note on every channel shows that it ran.
    midiOut->sent.clear();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(midiOut->sent.size(), 2048u);

    midiOut->sent.clear();
    MenuEntry(*window, "mnuAllSoundsOff")->trigger();
    EXPECT_EQ(midiOut->sent.size(), 2048u);
}

// The subsystems add their own entries to the menus, which come in the order the player knows,
// each with the keys the player knows (Redo has its keys but no entry); Audio Setup waits for a
// sound engine, and there is none here. Edit Audio's entries wait for a take: tests/recorder.
TEST_F(MainWindowTest, TheSubsystemsMakeTheMenusAndMidiSetupCancelledKeepsThePorts) {
    QStringList menus, keys;
    for (const QAction* item : window->menuBar()->actions()) menus << item->menu()->title();
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty())
            keys << (action->objectName().isEmpty() ? action->text() : action->objectName()) + " " +
                        action->shortcut().toString();
    }
    keys.sort();
    EXPECT_EQ(menus.join(' '), "&File &Edit Audio &Settings &Tools &Control &Help");
    EXPECT_EQ(keys, QStringList({"Redo Ctrl+Shift+Z", "mnuExit Ctrl+Q", "mnuMetronome F12",
                                 "mnuMidiVelocityDown F7", "mnuMidiVelocityUp F8", "mnuNew Ctrl+N",
                                 "mnuOpen Ctrl+O", "mnuSave Ctrl+S", "mnuSaveAs Ctrl+Shift+S",
                                 "mnuSoundcardVolumes F9", "mnuTransposeDown F5",
                                 "mnuTransposeUp F6", "mnuUndo Ctrl+Z"}));
    EXPECT_FALSE(MenuEntry(*window, "mnuAudioSetup")->isEnabled());

    MenuEntry(*window, "mnuMidiSetup")->trigger();
    EXPECT_EQ(midiSetupDialogsShown, 1);
    EXPECT_TRUE(midiIn->isOpen());
    EXPECT_TRUE(midiOut->isOpen());
}
