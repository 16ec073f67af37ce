#include "midi_fixture.h"
#include "support/jack_peer.h"
#include "support/live_probe.h"
#include "support/sound_servers.h"

#include "components/audio/devices/jack_output_device.h"
#include "components/midi/rtmidi_input_port.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/midi/system_midi_device_watcher.h"
#include "engine/pad_response.h"
#include "midi/midi_device_follower.h"
#include "midi/midi_input_pump.h"
#include "support/realtime_guard.h"

#include <random>
#include <sstream>

namespace {

// What MIDI In hands the live side, kept in room set aside beforehand.
struct LiveSink : StampedMidiSink {
    std::array<std::pair<ShortMessage, std::int64_t>, 64> got{};
    std::atomic<std::size_t> count{0};
    void receive(const ShortMessage& message, std::int64_t timeNs) noexcept override {
        const std::size_t n = count.load(std::memory_order_relaxed);
        if (n == got.size()) return;
        got[n] = {message, timeNs};
        count.store(n + 1, std::memory_order_release);
    }
};

// The program's real RtMidi ports on a running JACK server, with peers standing in for the
// keyboard and the sound module.
struct JackMidiTest : MidiTest {
    void SetUp() override {
        REQUIRE_JACK_SERVER();
        makeMidiSlot(60);
        makeHeldWavePad(64);
    }

    // With the JACK server's announcements followed, the peer quits and starts again under its
    // name, `whileGone` run in between: the port on that side (the MIDI In port when `in`)
    // closes, opens again, and the status bar names the device both times.
    void QuitAndRestart(MidiSetup& jackSetup, std::unique_ptr<JackPeer>& peer, bool in,
                        const std::function<void()>& whileGone = {}) {
        SystemMidiDeviceWatcher watcher;
        MidiDeviceFollower follower{jackSetup, watcher};
        const QString side = in ? "MIDI In" : "MIDI Out";
        const QString name = in ? peer->playingPort() : peer->listeningPort();
        const auto isOpen = [&] {
            return in ? jackSetup.midiIn().isOpen() : jackSetup.midiOut().isOpen();
        };
        peer.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !isOpen(); })) << side << " stayed open";
        if (whileGone) whileGone();
        peer = std::make_unique<JackPeer>();
        EXPECT_TRUE(QTest::qWaitFor(isOpen)) << side << " did not open again";
        EXPECT_EQ(statusTexts, (QStringList{side + " device \"" + name + "\" is gone",
                                            side + " device \"" + name + "\" is back"}));
    }
};

}  // namespace

// JACK's process callbacks, the port's and the peer's, neither allocate nor lock.
TEST_F(JackMidiTest, MessagesIntoTheMidiInPortArePumpedToTheDispatcherInOrder) {
    const RealtimeCheck check;
    LiveSink live;  // outlives the port
    JackPeer keyboard;
    RtMidiInputPort jackIn;
    const int device = jackIn.deviceNames().indexOf(keyboard.playingPort());
    ASSERT_GE(device, 0) << jackIn.deviceNames().join(", ").toStdString();
    ASSERT_TRUE(jackIn.open(device)) << jackIn.errorText().toStdString();
    midiOut.setDeviceNames({QStringLiteral("Synth")});
    ASSERT_TRUE(midiOut.open(0));
    MidiInputPump pump{jackIn, dispatcher};

    keyboard.send({144, 60, 100});
    keyboard.send({0xFE});          // active sensing, ignored by the port
    keyboard.send({144, 73, 100});  // not a pad
    // A program change has one data byte: the missing second one reads as 0, a note-off to the
    // held pad, which therefore does not start.
    keyboard.send({192, 64});
    keyboard.send({128, 60, 0});

    EXPECT_TRUE(QTest::qWaitFor([&] { return midiOut.sent.size() >= kSlotNoteOnOff.size(); }));
    EXPECT_EQ(midiOut.sent, kSlotNoteOnOff);
    EXPECT_EQ(keys, (std::vector<KeyShown>{{60, true}, {60, false}}));
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(jackIn.droppedMessages(), 0u);

    // A live sink takes them instead, each stamped with the time of its frame.
    jackIn.setLiveSink(&live);
    keyboard.send({144, 60, 100}, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.count > 0; }));
    EXPECT_EQ(live.got[0].first, (ShortMessage{144, 60, 100}));
    // Within 16 frames: each client pairs the clocks up in its own callback, which a busy
    // machine starts some hundred microseconds apart.
    EXPECT_NEAR(double(live.got[0].second), double(keyboard.sentTimes().back()), 16e9 / 48000);
    QTest::qWait(50);
    EXPECT_EQ(midiOut.sent, kSlotNoteOnOff) << "the live sink took it in the dispatcher's place";
    EXPECT_GT(check.sections(), 0);
    EXPECT_EQ(check.report(), "");
}

// With JACK, the program's MIDI Out port is a source for everyone else and its MIDI In port a
// destination; the program's own lists, and so the fingerprint, must not change with them.
TEST_F(JackMidiTest, OwnPortsNeverShowAmongTheDevices) {
    JackPeer peer;
    RtMidiInputPort jackIn;
    RtMidiOutputPort jackOut;
    MidiSetup jackSetup{context, jackIn, jackOut, events};
    auto fingerprint = [&] {
        jackSetup.devices().MidiDeviceNamesLength = 0;
        jackSetup.VerifyMidiDevices();
        return jackSetup.devices().MidiDeviceNamesLength;
    };
    jackSetup.devices().MidiInDevice =
        static_cast<int>(jackIn.deviceNames().indexOf(peer.playingPort()));
    jackSetup.devices().MidiOutDevice =
        static_cast<int>(jackOut.deviceNames().indexOf(peer.listeningPort()));

    // Test programs running beside this one may add or remove ports in between; a filter that
    // lets our own ports through makes every attempt differ.
    bool unchanged = false;
    for (int attempt = 0; attempt < 3 && !unchanged; ++attempt) {
        jackSetup.CloseMidiInPort();
        jackSetup.CloseMidiOutPort();
        const int closed = fingerprint();
        jackSetup.OpenMidiInPort();
        jackSetup.OpenMidiOutPort();
        ASSERT_TRUE(jackIn.isOpen());
        ASSERT_TRUE(jackOut.isOpen());
        unchanged = fingerprint() == closed;
    }
    EXPECT_TRUE(unchanged);
    for (const QString& name : jackIn.deviceNames() + jackOut.deviceNames()) {
        EXPECT_FALSE(name.startsWith(QStringLiteral("Orvelle Quindara"))) << name.toStdString();
    }
    // The others do see them.
    EXPECT_EQ(peer.sources().filter(QStringLiteral("Orvelle Quindara:midi_out")).size(), 1);
    EXPECT_EQ(peer.destinations().filter(QStringLiteral("Orvelle Quindara:midi_in")).size(), 1);

    // A device index that no longer exists fails cleanly and leaves the port closed.
    jackSetup.devices().MidiOutDevice = jackOut.deviceCount() + 3;
    jackSetup.OpenMidiOutPort();
    EXPECT_FALSE(jackOut.isOpen());
    EXPECT_FALSE(jackOut.errorText().isEmpty());
    EXPECT_EQ(statusTexts, (QStringList{QStringLiteral("No avaliable Midi Out Devices detected")}));
}

// A keyboard's JACK client that quits and starts again under its name plays again, with no
// help: the JACK server's own announcements reach the program's real MIDI In.
TEST_F(JackMidiTest, AKeyboardClientThatRestartsIsOpenedAgainAndPlays) {
    auto keyboard = std::make_unique<JackPeer>();
    RtMidiInputPort jackIn;
    MidiSetup jackSetup{context, jackIn, midiOut, events};
    MidiInputPump pump{jackIn, dispatcher};
    midiOut.setDeviceNames({QStringLiteral("Synth")});
    ASSERT_TRUE(midiOut.open(0));
    jackSetup.devices().MidiInDevice =
        static_cast<int>(jackIn.deviceNames().indexOf(keyboard->playingPort()));
    jackSetup.OpenMidiInPort();
    ASSERT_TRUE(jackIn.isOpen()) << jackIn.errorText().toStdString();

    QuitAndRestart(jackSetup, keyboard, true);
    keyboard->send({144, 60, 100});
    EXPECT_TRUE(QTest::qWaitFor([&] { return midiOut.sent.size() >= kSlotNoteOn.size(); }));
    EXPECT_EQ(midiOut.sent, kSlotNoteOn);
}

// The sound module's client quits mid-play: the program's MIDI Out says so, what is played
// meanwhile goes nowhere without holding anything up, and the module back is played again.
TEST_F(JackMidiTest, ASoundModuleThatQuitsIsReportedAndPlayedAgainOnceBack) {
    auto soundModule = std::make_unique<JackPeer>();
    RtMidiOutputPort jackOut;
    MidiSetup jackSetup{context, midiIn, jackOut, events};
    InputDispatcher jackDispatcher{context, events, audio, jackOut, prompts};
    jackDispatcher.setSynchronous(true);
    jackSetup.devices().MidiOutDevice =
        static_cast<int>(jackOut.deviceNames().indexOf(soundModule->listeningPort()));
    jackSetup.OpenMidiOutPort();
    ASSERT_TRUE(jackOut.isOpen()) << jackOut.errorText().toStdString();

    QuitAndRestart(jackSetup, soundModule, false, [&] {
        jackDispatcher.ProcessInputData(144, 60, 100);  // into a closed port
        jackDispatcher.ProcessInputData(128, 60, 0);
    });
    jackDispatcher.ProcessInputData(144, 60, 100);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return soundModule->received().size() >= kSlotNoteOn.size(); }));
    EXPECT_EQ(soundModule->received(), kSlotNoteOn);
}

// MIDI In read in the program's JACK callback is played there against the table, with the
// user-interface thread busy half the time: every pad sound and slot message at its note's frame.
TEST(LivePathTest, NotesAreAnsweredAtTheirOwnFrameWhileTheWindowIsBusy) {
    REQUIRE_JACK_SERVER();
    const RealtimeCheck check;
    LiveProbe probe;
    ASSERT_EQ(probe.start(), "");
    const auto seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const LiveProbe::Answers answers = probe.play(200, seed, &LiveProbe::stalled);
    ASSERT_EQ(answers.sound.size(), 200u);
    std::ostringstream late;  // "note: sound, MIDI Out" in frames after the note, "-" for none
    const auto frames = [](const std::optional<long>& answer) {
        return answer ? std::to_string(*answer) : std::string("-");
    };
    for (std::size_t note = 0; note < answers.sound.size(); ++note) {
        if (answers.sound[note] != 0L || answers.midiOut[note] != 0L)
            late << note << ": " << frames(answers.sound[note]) << ", "
                 << frames(answers.midiOut[note]) << "; ";
    }
    EXPECT_EQ(late.str(), "");
    EXPECT_GT(check.sections(), 0);
    EXPECT_EQ(check.report(), "");
}

// With the sound on JACK and MIDI Out on another device (here the loopback, as the ALSA sequencer
// would be), a MIDI slot's messages go to the device chosen, not to the client's own port.
TEST_F(JackMidiTest, WithTheSoundOnJackTheSlotsPlayOnTheMidiOutChosen) {
    JackPeer peer;
    AudioEngine jackAudio(std::make_unique<JackOutputDevice>(peer.soundDevice()));
    InputDispatcher jackDispatcher(context, events, jackAudio, midiOut, prompts);
    ASSERT_TRUE(jackAudio.start());
    midiOut.setDeviceNames({QStringLiteral("Synth")});
    ASSERT_TRUE(midiOut.open(0));
    jackDispatcher.ProcessInputData(144, 60, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return midiOut.sent.size() >= kSlotNoteOn.size(); }));
    EXPECT_EQ(midiOut.sent, kSlotNoteOn);
}
