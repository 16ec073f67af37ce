// The whole program as a player runs it: the built orvelle-quindara under Xvfb with the JACK
// server, a MIDI keyboard and a sound module played by JACK clients of the test, and a setup
// file opened through File > Open with the keyboard, as a person would.
#include "engine/gm_names.h"
#include "midi_fixture.h"
#include "support/jack_peer.h"
#include "support/setup_file_builders.h"
#include "support/sound_servers.h"

#include "components/audio/playback/recording_wave_channels.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include <rtmidi/RtMidi.h>

namespace {

bool waitFor(const std::function<bool()>& condition, int milliseconds = 15000) {
    return QTest::qWaitFor(condition, milliseconds);
}

// A setup file in which every slot is as a fresh table has it, except slot 60, the MIDI tests'
// slot (another channel, bank, patch, pan and velocity; every field's reading is checked in
// tests/setup_files), and slot 72, a wave pad that plays `wave`.
QByteArray SetupFileBytes(const QString& wave) {
    Context fresh;
    ScriptedPrompts prompts;
    RecordingWaveChannels channels;
    const GmNames names(QStringLiteral(OQ_SOURCE_DATA_DIR "/genmidi.txt"),
                        QStringLiteral(OQ_SOURCE_DATA_DIR "/genmididrums.txt"), prompts);
    InitializeAllMidiNotes(fresh, names, channels);
    makeMidiSlot(fresh, 60);
    fresh.NoteSlots.edit(72).NoteFunction = SlotFunction::Wave;
    fresh.NoteSlots.edit(72).WaveFileName = wave;
    fresh.NoteSlots.edit(72).WaveAssigned = true;
    return encodeSetupFile(fresh.NoteSlots).bytes;
}

// How many of the messages are exactly this one.
long CountOf(const std::vector<ShortMessage>& messages, const ShortMessage& wanted) {
    return std::count(messages.begin(), messages.end(), wanted);
}

// A private X server. Xvfb picks a free display and names it, so a server left over elsewhere is
// never shared.
struct PrivateXServer {
    QProcess xvfb;
    QString display;
    bool start(const QString& size) {
        xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp"});
        if (!xvfb.waitForStarted() || !waitFor([&] { return xvfb.canReadLine(); })) return false;
        display = ':' + QString::fromLatin1(xvfb.readLine()).trimmed();
        return waitFor([&] { return QFile::exists("/tmp/.X11-unix/X" + display.mid(1)); });
    }
    ~PrivateXServer() { xvfb.terminate(), xvfb.waitForFinished(3000); }
};

// The tools a test needs, a home of its own with settings that name the peer's keyboard and
// sound module (so nothing is asked), a private X server, and a setup file whose pad 72 plays
// a short sound.
struct EndToEndTest : ::testing::Test {
    explicit EndToEndTest(QStringList needed) : tools(std::move(needed)) {}
    QStringList tools;
    QTemporaryDir home;
    PrivateXServer x;
    std::unique_ptr<JackPeer> peer;  // the keyboard and the sound module
    QString wave = home.filePath("hit.wav"), setupFile = home.filePath("custom.set");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    void SetUp() override {
        REQUIRE_JACK_SERVER();
        for (const QString& tool : tools) {
            if (!QStandardPaths::findExecutable(tool).isEmpty()) continue;
            if (qgetenv("CI") == "true") FAIL() << tool << " is missing";
            GTEST_SKIP() << tool << " is not installed";
        }
        ASSERT_TRUE(x.start("1920x1080"));
        peer = std::make_unique<JackPeer>();
        const QStringList inDevices = peer->sources(), outDevices = peer->destinations();
        int fingerprint = 0;
        for (const QString& name : inDevices + outDevices) fingerprint += name.size();
        const QString settingsDir = home.filePath("config/Tarvik Radio Orvelle Quindara");
        ASSERT_TRUE(QDir().mkpath(settingsDir));
        ASSERT_TRUE(
            writeFile(settingsDir + "/Tarvik Radio Orvelle Quindara.ini",
                      QStringLiteral("[MIDI]\nMIDI_Error_Check=%1\nMIDI_Input=%2\nMIDI_Output=%3\n")
                          .arg(fingerprint)
                          .arg(inDevices.indexOf(peer->playingPort()))
                          .arg(outDevices.indexOf(peer->listeningPort()))
                          .toUtf8()));
        ASSERT_TRUE(writeTestWave(wave, 48000, 1, 4800, [](long, int) { return 0.5f; }) &&
                    writeFile(setupFile, SetupFileBytes(wave)));
        for (const char* name : {"XDG_RUNTIME_DIR", "HOME"}) env.insert(name, home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("DISPLAY", x.display);
    }
    void TearDown() override {
        running.kill(), running.waitForFinished(3000);
        weston.terminate(), weston.waitForFinished(3000);
    }
    void start(QProcess& process, const QString& program, const QStringList& arguments) {
        process.setProcessEnvironment(env);
        process.start(program, arguments);
    }
    // Runs a tool to its end and gives what it printed.
    QString run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        start(process, tool, arguments);
        process.waitForFinished(5000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    QProcess weston, running;  // the program
};

struct ProgramEndToEnd : EndToEndTest {
    ProgramEndToEnd() : EndToEndTest({"Xvfb", "xdotool", "jack_connect"}) {}
};
struct ProgramOnWayland : EndToEndTest {
    ProgramOnWayland() : EndToEndTest({"Xvfb", "xdotool", "weston", "weston-debug"}) {}
};

}  // namespace

TEST_F(ProgramEndToEnd, APlayersFirstMinutesThroughTheRealWindowAndJack) {
    env.insert("QT_QPA_PLATFORM", "xcb");
    running.setProcessChannelMode(QProcess::MergedChannels);
    start(running, OQ_PROGRAM_PATH, {});
    ASSERT_TRUE(running.waitForStarted());
    auto xdotool = [&](const QStringList& arguments) { return run("xdotool", arguments); };
    auto windowNamed = [&](const QString& pattern) {
        return xdotool({"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
    };
    // What MIDI Out sent since `from`.
    auto sentSince = [&](std::size_t from) {
        const std::vector<ShortMessage> all = peer->received();
        return std::vector<ShortMessage>(all.begin() + std::min(from, all.size()), all.end());
    };

    // Start-up ends by sending the main volume (its value is checked in ProgramTest).
    ASSERT_TRUE(waitFor([&] { return !peer->received().empty(); }))
        << running.readAll().toStdString();

    QString windowId;
    ASSERT_TRUE(waitFor([&] {
        windowId = windowNamed("Tarvik Radio - Orvelle Quindara");
        return !windowId.isEmpty();
    }));
    xdotool({"windowfocus", "--sync", windowId});

    // Another program connects a keyboard of its own to our MIDI In, as a patchbay would. That
    // Ctrl, held for Ctrl+O, is not left stuck once the dialog has it is checked in
    // MainWindowTest.HeldKeysEndWhenAModalWindowOrAnotherWindowTakesThem; that a key the X server
    // repeats plays once, in ComputerKeysTest.X11AutoRepeatPairsSoundOnceAndReleaseOnce.
    RtMidiOut other(RtMidi::UNIX_JACK, "oq-test-other-" + std::to_string(running.processId()));
    other.openVirtualPort("keys");
    run("jack_connect", {"oq-test-other-" + QString::number(running.processId()) + ":keys",
                         "Orvelle Quindara:midi_in"});

    // File > Open with the keyboard: Ctrl+O, the path typed into the dialog, Enter.
    xdotool({"key", "ctrl+o"});
    ASSERT_TRUE(waitFor([&] { return !windowNamed("^Open$").isEmpty(); }));
    QTest::qWait(300);
    xdotool({"type", "--delay", "5", setupFile});
    xdotool({"key", "Return"});
    ASSERT_TRUE(waitFor([&] {
        return !windowNamed("Tarvik Radio - Orvelle Quindara - custom.set").isEmpty();
    })) << "the title names the opened file";
    std::size_t mark = peer->received().size();
    std::vector<unsigned char> note{144, 61, 100};
    other.sendMessage(&note);
    const ShortMessage slot61{144, 61, 127};
    EXPECT_TRUE(waitFor([&] { return CountOf(sentSince(mark), slot61) == 1; }, 3000))
        << "the connection made by another program survived the file dialog";

    mark = peer->received().size();
    peer->send({144, 60, 100});
    ASSERT_TRUE(waitFor([&] { return sentSince(mark).size() >= 4; }));
    EXPECT_EQ(sentSince(mark), kSlotNoteOn);

    // A note on pad 72, whose file is gone, says so; while that box is up the pads keep playing.
    // The program hears of the removal through its file watcher, a moment later (longer on a
    // busy or sanitized run); until then the pad still plays what it had read. So it is struck
    // again until the box comes.
    ASSERT_TRUE(QFile::remove(wave));
    QString box;
    QElapsedTimer sinceStrike;
    ASSERT_TRUE(waitFor([&] {
        if (!sinceStrike.isValid() || sinceStrike.elapsed() > 250) {
            peer->send({144, 72, 100});
            sinceStrike.start();
        }
        box = windowNamed("^Orvelle Quindara$");
        return !box.isEmpty();
    })) << "no message for the missing file";
    mark = peer->received().size();
    peer->send({144, 60, 100});
    EXPECT_TRUE(waitFor([&] { return sentSince(mark).size() >= 4; }, 3000))
        << "a pad struck while the box is up sounds at once";
    xdotool({"windowfocus", "--sync", box});
    xdotool({"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return windowNamed("^Orvelle Quindara$").isEmpty(); }));

    // SIGTERM (a session logging out): all notes off, and the JACK clients closed before the end,
    // so the server answers the next client at once. Killed, it left the server stalled 10-25 s.
    mark = peer->received().size();
    running.terminate();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(running.waitForFinished(10000));
    EXPECT_LT(clock.elapsed(), 1000) << "it took that long to end";
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sentSince(mark), noteOffSweeps(1));
    clock.restart();
    EXPECT_FALSE(run("jack_lsp", {}).contains("Orvelle Quindara")) << "its clients outlived it";
    EXPECT_LT(clock.elapsed(), 1000) << "the server waited for dead clients";
}

// The program on Wayland (weston's X11 backend in a private Xvfb, as weston's headless backend
// has no seat), started on a setup file as the menu entry starts it. Key repeat is the
// program's own on Wayland: a held key must still play once.
TEST_F(ProgramOnWayland, TheWindowShowsAndAKeyPlaysOncePerPress) {
    env.insert("WAYLAND_DISPLAY", "oq-wayland");
    env.insert("QT_QPA_PLATFORM", "wayland");
    start(weston, "weston",
          {"--backend=x11-backend.so", "--use-pixman", "--no-config", "--shell=kiosk-shell.so",
           "--socket=oq-wayland", "--width=1920", "--height=1080", "--debug"});
    ASSERT_TRUE(waitFor([&] { return QFile::exists(home.filePath("oq-wayland")); }));
    running.setProcessChannelMode(QProcess::MergedChannels);
    start(running, "env", {"-u", "DISPLAY", OQ_PROGRAM_PATH, setupFile});
    ASSERT_TRUE(waitFor([&] {
        return run("weston-debug", {"scene-graph"})
            .contains("top-level window 'Tarvik Radio - Orvelle Quindara - custom.set'");
    })) << running.readAll().toStdString();
    run("xdotool", {"search", "--name", "Weston Compositor", "windowfocus", "--sync"});
    auto sent = [&](const ShortMessage& message) { return CountOf(peer->received(), message); };
    run("xdotool", {"keydown", "z", "sleep", "2", "keyup", "z"});
    ASSERT_TRUE(waitFor([&] { return sent({144, 57, 0}) == 1; }));
    QTest::qWait(300);
    EXPECT_EQ(sent({144, 57, 127}), 1);
    EXPECT_EQ(sent({144, 57, 0}), 1);
}
