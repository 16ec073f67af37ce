// The real main window driven as a player would: switches, faders, keys, the mouse on the
// on-screen keyboard, MIDI from the keyboard and the F-keys.
#include "support/menu_entry.h"
#include "support/program_fixture.h"

#include "about/about_box.h"
#include "components/widgets/fader.h"
#include "components/widgets/lever_switch.h"
#include "components/widgets/piano_key.h"
#include "components/widgets/rotary_knob.h"
#include "pads/pad_strip.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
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
    QElapsedTimer shown;
    qint64 shownFor = -1;
    QTimer::singleShot(0, [&] {
        auto* splash = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(splash && splash->windowTitle() == "About Orvelle Quindara...");
        shown.start();
        descriptionWhenShown = program.context().NoteSlots[60].Description;
        QObject::connect(splash, &QDialog::finished, [&] {
            shownFor = shown.elapsed();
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
    EXPECT_GE(shownFor, 300) << "up long enough to be read";
    EXPECT_LT(shownFor, 3000) << "and gone by itself once start-up is ready";
    EXPECT_TRUE(program.window().isVisible());

    // A key or a click closes it at once, however long it would stay.
    for (const bool click : {false, true}) {
        AboutBox splash(AboutBox::Mode::Splash);
        splash.showSplash();
        QTimer::singleShot(0, &splash, [&] {
            click ? QTest::mouseClick(&splash, Qt::LeftButton)
                  : QTest::keyClick(&splash, Qt::Key_A);
        });
        QElapsedTimer waited;
        waited.start();
        splash.closeSplashWhenReady(20000);
        EXPECT_LT(waited.elapsed(), 10000) << (click ? "a click" : "a key");
    }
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

    pad->knobPan->setValue(-2500);
    EXPECT_EQ(slot(65).WavePan.value(), -2500);
    pad->sliderFrequency->setValue(22050);
    EXPECT_EQ(slot(65).WaveFrequency.value(), 22050);

    pad->ModeSelector->setPosition(1);
    EXPECT_EQ(slot(65).NoteFunction.value(), SlotFunction::Wave);
    EXPECT_EQ(slot(65).Description, "No sound file selected");
    pad->ModeSelector->setPosition(0);
    EXPECT_EQ(slot(65).Description, "MIDI Note F 65  Acoustic Grand Piano");

    LeverSwitch* lever = pads->pad(60)->switchLoopOption;
    lever->setFocus();
    QTest::keyClick(lever, Qt::Key_Down);
    QTest::keyClick(lever, Qt::Key_Down);
    ASSERT_EQ(lever->position(), 2);
    EXPECT_EQ(slot(60).WavePlayMode.value(),
              PlayMode::HoldToPlay);  // the other three fields: pad_controls_test.cpp
    EXPECT_EQ(slot(60).WaveLooped.value(), true);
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

TEST_F(MainWindowTest, TheMouseOnTheKeyboardPlaysHoversAndSelects) {
    PianoKey* key = pads->key(62);
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_EQ(NoteOns(62, true), 1);
    EXPECT_TRUE(pads->keyShownPressed(62));
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_EQ(NoteOns(62, false), 1);
    EXPECT_FALSE(pads->keyShownPressed(62));

    QTest::mouseMove(pads->key(70));
    EXPECT_EQ(window->statusText(), slot(70).Description);

    QTest::mouseClick(pads->key(64), Qt::LeftButton);
    EXPECT_EQ(program->context().CurrentSlot, 64);
    EXPECT_EQ(pads->noteMarkerPosition(), 64);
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

TEST_F(MainWindowTest, TransposeAndVelocityKeysShowTheirLabels) {
    QTest::keyClick(window, Qt::Key_T);
    EXPECT_TRUE(pads->transposeInfoBarShown());
    EXPECT_EQ(pads->transposeInfoBarText(), "MIDI Transpose = 0");

    for (int i = 0; i < 52; ++i) QTest::keyClick(window, Qt::Key_F6);
    EXPECT_EQ(pads->transposeInfoBarText(), "MIDI Transpose = 50") << "F6 stops at +50";
    EXPECT_TRUE(pads->pad(60)->infoLabelShown());
    EXPECT_EQ(pads->pad(60)->lblDisplayMidiParameter->text(), "110");
    QTest::keyClick(window, Qt::Key_F5);
    EXPECT_EQ(pads->transposeInfoBarText(), "MIDI Transpose = 49");
    EXPECT_EQ(pads->pad(60)->lblDisplayMidiParameter->palette().color(QPalette::WindowText),
              QColor(255, 255, 0));

    QTest::keyClick(window, Qt::Key_F7);
    EXPECT_EQ(pads->pad(72)->lblDisplayMidiParameter->text(), "126");
    EXPECT_EQ(pads->pad(72)->lblDisplayMidiParameter->palette().color(QPalette::WindowText),
              QColor(0, 255, 0));
    // A second later the switches are back and the bar is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pads->pad(60)->infoLabelShown(); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pads->transposeInfoBarShown(); }, 3000));
}

// Both reach the one handler that also stops every wave pad (wave_playback_test.cpp): the sweep
// of every note on every channel shows that it ran.
TEST_F(MainWindowTest, EscapeAndAllSoundsOffSilenceEverything) {
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(midiOut->sent.size(), 2048u);

    midiOut->sent.clear();
    MenuEntry(*window, "mnuAllSoundsOff")->trigger();
    EXPECT_EQ(midiOut->sent.size(), 2048u);
}

TEST_F(MainWindowTest, HelpAboutStaysUntilOk) {
    bool stillOpenAfterASecond = false;
    QTimer::singleShot(1200, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        stillOpenAfterASecond = box && box->windowTitle() == "About Orvelle Quindara...";
        if (auto* ok = box ? box->findChild<QPushButton*>("cmdOK") : nullptr) ok->click();
    });
    MenuEntry(*window, "mnuAbout")->trigger();  // returns once OK closed it
    EXPECT_TRUE(stillOpenAfterASecond);
}

// Each menu's entries as "name caption (keys)", groups parted by "|", submenus in brackets, a
// disabled entry marked "-".
QString Entries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        const QMenu* submenu = action->menu();
        QString entry =
            submenu ? submenu->objectName() + " " + action->text() + " [" + Entries(*submenu) + "]"
                    : action->objectName() + " " + action->text();
        if (!action->shortcut().isEmpty()) entry += " (" + action->shortcut().toString() + ")";
        if (!action->isEnabled()) entry += " -";
        entries << (action->isSeparator() ? "|" : entry);
    }
    return entries.join(", ");
}

// The subsystems add their own entries; together they make the menus the player knows, in their
// order, each entry enabled but Audio Setup (no sound engine here) and Edit Audio's (waiting for
// a recorded take, tests/recorder).
TEST_F(MainWindowTest, TheSubsystemsMakeTheMenusAndMidiSetupCancelledKeepsThePorts) {
    QStringList menus;
    for (const QAction* item : window->menuBar()->actions())
        menus << item->menu()->title() + ": " + Entries(*item->menu());
    const QStringList expected{
        "&File: mnuNew New (Ctrl+N), |, mnuOpen Open (Ctrl+O), mnuOpenRecent Open &Recent [], "
        "mnuSave Save (Ctrl+S), |, mnuSaveAs Save As (Ctrl+Shift+S), |, mnuExit Exit (Ctrl+Q)",
        "&Edit Audio: mnuUndo Undo (Ctrl+Z) -, |, mnuCut Cut -, mnuCopy Copy -, mnuPaste Paste -, "
        "|, mnuSelectAll Select All -, mnuDeselect Deselect -, |, mnuDelete Delete -, |, "
        "mnuSilenceSelectedRegion Silence Selected Region -, mnuInsertSilence Insert Silence -, "
        "|, mnuVolume Volume -, |, mnuFadeIn Fade In -, mnuFadeOut Fade Out -, |, "
        "mnuReverse Reverse -, |, mnuZoomIn Zoom In -, mnuZoomOut Zoom Out -, "
        "mnuPanLeft Pan Left -, mnuPanRight Pan Right -",
        "&Settings: mnuMidiSetup MIDI Setup, mnuAudioSetup Audio Setup -, |, "
        "mnuGlobalInstrumentChange Global Instrument Change, "
        "mnuGlobalMidiTranspose Global MIDI Transpose [mnuTransposeDown Tranpose Semitone Down "
        "(F5), mnuTransposeUp Transpose Semitone Up (F6)], mnuGlobalMidiVelocityChange Global "
        "MIDI Velocity Change [mnuMidiVelocityDown Down (F7), mnuMidiVelocityUp Up (F8)], |, "
        "mnuSoundcardVolumes Soundcard Volumes (F9), mnuShowSoundcardMixer Show Soundcard Mixer, "
        "|, mnuPreferences Preferences",
        "&Tools: mnuAudioFileConversion Audio File Conversion",
        "&Control: mnuRecord Record, mnuAllSoundsOff All Sounds Off, mnuMetronome Metronome (F12)",
        "&Help: mnuAbout About"};
    EXPECT_EQ(menus, expected);

    MenuEntry(*window, "mnuMidiSetup")->trigger();
    EXPECT_EQ(midiSetupDialogsShown, 1);
    EXPECT_TRUE(midiIn->isOpen());
    EXPECT_TRUE(midiOut->isOpen());
}
