#include "engine/computer_keys.h"
#include "engine/qt_key_codes.h"
#include "pads/key_release_filter.h"
#include "support/dispatch_fixture.h"

#include <QKeyEvent>

#include <tuple>

namespace {

struct ComputerKeysTest : DispatchTest {
    QStringList commands;
    QStringList keys;
    ComputerKeyboard keyboard{context, dispatcher, events};
    ComputerKeysTest() {
        using View = ProgramEvents::WaveViewCommand;
        QObject::connect(&events, &ProgramEvents::allSoundsOffRequested,
                         [this] { commands << "all sounds off"; });
        QObject::connect(&events, &ProgramEvents::transposeInfoRequested,
                         [this] { commands << "transpose info"; });
        QObject::connect(&events, &ProgramEvents::waveViewCommand, [this](View command) {
            const char* names[] = {"zoom in", "zoom out", "scroll left", "scroll right"};
            commands << names[static_cast<int>(command)];
        });
        QObject::connect(&events, &ProgramEvents::keyShown, [this](int note, bool pressed) {
            keys << QString::number(note) + (pressed ? " down" : " up");
        });
    }

    // As on X11 when the server cannot be told to stop sending auto-repeat releases.
    KeyReleaseFilter filter{keyboard, true};

    void feed(QEvent::Type type, int key, quint64 time, bool autoRepeat = false,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        event.setTimestamp(time);
        filter.feed(event);
    }
};

}  // namespace

// Every key of the two rows is played through the window in tests/app.
TEST_F(ComputerKeysTest, AHeldKeyPlaysOnceAndReleasesOnce) {
    for (int i = 0; i < 5; ++i) keyboard.keyDown(90);
    keyboard.keyUp(90);
    EXPECT_EQ(Notes(), QStringList({"57 on", "57 off"}));

    // T and the keypad keys act on every key-down, repeats included.
    for (int code : {84, 84, 84, 104, 98, 100, 102, 27}) keyboard.keyDown(code);
    EXPECT_EQ(commands,
              QStringList({"transpose info", "transpose info", "transpose info", "zoom in",
                           "zoom out", "scroll left", "scroll right", "all sounds off"}));
}

TEST_F(ComputerKeysTest, CtrlSilencesNoteKeysButNeverHoldsANote) {
    keyboard.keyDown(67);
    keyboard.keyDown(17);
    keyboard.keyDown(88);  // X with Ctrl: no sound
    keyboard.keyDown(84);  // nor commands
    keyboard.keyDown(27);  // Esc still works
    keyboard.keyUp(67);    // the note held before Ctrl still ends
    keyboard.keyUp(88);    // X never played, so it sends no note-off (Ctrl+N is no note)
    keyboard.keyUp(17);
    EXPECT_FALSE(keyboard.CtrlKeyDown());
    EXPECT_EQ(Notes(), QStringList({"60 on", "60 off"}));
    EXPECT_EQ(commands, QStringList({"all sounds off"}));

    keyboard.keyDown(88);
    EXPECT_EQ(Notes().last(), "59 on");
    // Keys and Ctrl held when the window loses them: main_window_test.cpp.
}

TEST_F(ComputerKeysTest, DefaultVelocityZeroMakesPressesActAsReleases) {
    context.DefaultMidiVelocity = 0;
    MakeWavePad(60, "0");
    decoded();
    keyboard.keyDown(67);
    EXPECT_FALSE(Sounding(60));
    keyboard.keyDown(88);
    EXPECT_EQ(Notes(), QStringList({"59 off"}));
}

TEST_F(ComputerKeysTest, QtKeysMapToTheTablesCodes) {
    // Shifted punctuation keeps its key's code; keypad keys keep theirs with Num Lock on or off.
    const std::tuple<int, Qt::KeyboardModifiers, int> cases[] = {
        {Qt::Key_Less, Qt::ShiftModifier, 188},
        {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_8, Qt::KeypadModifier, 104},
        {Qt::Key_Up, Qt::KeypadModifier, 104},
        {Qt::Key_8, {}, 56},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_unknown, {}, 0}};
    for (const auto& [key, modifiers, code] : cases)
        EXPECT_EQ(virtualKeyCode(key, modifiers.testFlag(Qt::KeypadModifier)), code) << key;
}

TEST_F(ComputerKeysTest, X11AutoRepeatPairsSoundOnceAndReleaseOnce) {
    // A held key: release and press pairs that share a timestamp, flagged by Qt or not.
    feed(QEvent::KeyPress, Qt::Key_C, 1);
    for (int i = 0; i < 4; ++i) {
        feed(QEvent::KeyRelease, Qt::Key_C, 100 + i, i % 2 == 0);
        feed(QEvent::KeyPress, Qt::Key_C, 100 + i, i % 2 == 0);
    }
    feed(QEvent::KeyRelease, Qt::Key_C, 200);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Notes().size() == 2; }, 1000));
    EXPECT_EQ(Notes(), QStringList({"60 on", "60 off"}));
    EXPECT_EQ(keys, QStringList({"60 down", "60 up"}));

    // A release followed by another key ends its note before the next one starts.
    feed(QEvent::KeyPress, Qt::Key_C, 300);
    feed(QEvent::KeyRelease, Qt::Key_C, 310);
    feed(QEvent::KeyPress, Qt::Key_X, 310);
    EXPECT_EQ(Notes().mid(2), QStringList({"60 on", "60 off", "59 on"}));

    feed(QEvent::KeyPress, Qt::Key_8, 400, false, Qt::KeypadModifier);
    feed(QEvent::KeyRelease, Qt::Key_8, 401, true, Qt::KeypadModifier);
    feed(QEvent::KeyPress, Qt::Key_8, 401, true, Qt::KeypadModifier);
    EXPECT_EQ(commands, QStringList({"zoom in", "zoom in"}));
}
