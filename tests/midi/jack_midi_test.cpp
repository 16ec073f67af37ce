#include "midi_fixture.h"
#include "support/jack_peer.h"
#include "support/live_probe.h"
#include "support/sound_servers.h"

#include "components/audio/devices/jack_output_device.h"
#include "components/midi/rtmidi_input_port.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/midi/system_midi_device_watcher.h"
#include "midi/midi_device_follower.h"
#include "midi/midi_input_pump.h"
#include "support/realtime_guard.h"

#include <random>
#include <sstream>

namespace {

// The program's real RtMidi ports on a running JACK server, with peers standing in for the
// keyboard and the sound module.
struct JackMidiTest : MidiTest {
    void SetUp() override {
        REQUIRE_JACK_SERVER();
        makeMidiSlot(context, 60);
        makeHeldWavePad(64);
    }
};

}  // namespace

// JACK's process callbacks, the port's and the peer's, neither allocate nor lock.
TEST_F(JackMidiTest, MessagesIntoTheMidiInPortArePumpedToTheDispatcherInOrder) {
    const RealtimeCheck check;
    JackPeer keyboard;
    RtMidiInputPort jackIn;
    ASSERT_TRUE(jackIn.open(jackIn.deviceNames().indexOf(keyboard.playingPort())))
        << jackIn.errorText();
    ASSERT_TRUE(midiOut.open(0));
    MidiInputPump pump{jackIn, dispatcher};

    keyboard.send({144, 60, 100});
    keyboard.send({0xFE});  // active sensing, ignored by the port
    // A program change has one data byte: the missing second one reads as 0, a note-off to the
    // held pad, which therefore does not start.
    keyboard.send({192, 64});
    keyboard.send({128, 60, 0});

    EXPECT_TRUE(QTest::qWaitFor([&] { return midiOut.sent.size() >= kSlotNoteOnOff.size(); }));
    EXPECT_EQ(midiOut.sent, kSlotNoteOnOff);
    EXPECT_EQ(keys, (std::vector<KeyShown>{{60, true}, {60, false}}));
    EXPECT_TRUE(starts.empty());
    EXPECT_GT(check.sections(), 0);
    EXPECT_EQ(check.report(), "");
}

// With JACK, the program's MIDI Out port is a source for everyone else and its MIDI In port a
// destination; the program's own lists, and so the fingerprint, must not change with them.
// A keyboard and sound module whose JACK client quits and starts again under its name is then
// opened again both ways, with no help: the JACK server's own announcements reach the program's
// real MIDI In and Out. What is played meanwhile goes nowhere without holding anything up. The
// status bar's words for it are checked over the loopback ports in midi_device_follower_test.cpp.
TEST_F(JackMidiTest, OwnPortsNeverShowAndADeviceClientThatRestartsIsOpenedAgain) {
    auto peer = std::make_unique<JackPeer>();
    RtMidiInputPort jackIn;
    RtMidiOutputPort jackOut;
    MidiSetup jackSetup{context, jackIn, jackOut, events};
    InputDispatcher jackDispatcher{context, events, audio, jackOut, prompts};
    jackDispatcher.setSynchronous(true);
    MidiInputPump pump{jackIn, jackDispatcher};
    auto fingerprint = [&] {
        jackSetup.devices().MidiDeviceNamesLength = 0;
        jackSetup.VerifyMidiDevices();
        return jackSetup.devices().MidiDeviceNamesLength;
    };
    jackSetup.devices().MidiInDevice =
        static_cast<int>(jackIn.deviceNames().indexOf(peer->playingPort()));
    jackSetup.devices().MidiOutDevice =
        static_cast<int>(jackOut.deviceNames().indexOf(peer->listeningPort()));

    // Test programs running beside this one may add or remove ports in between; a filter that
    // lets our own ports through makes every attempt differ.
    bool unchanged = false;
    for (int attempt = 0; attempt < 3 && !unchanged; ++attempt) {
        jackSetup.CloseMidiInPort();
        jackSetup.CloseMidiOutPort();
        const int closed = fingerprint();
        jackSetup.OpenMidiInPort();
        jackSetup.OpenMidiOutPort();
        ASSERT_TRUE(jackIn.isOpen() && jackOut.isOpen())
            << jackIn.errorText() << jackOut.errorText();
        unchanged = fingerprint() == closed;
    }
    EXPECT_TRUE(unchanged);
    // The others do see them, so the check above is not an empty one.
    EXPECT_EQ(peer->sources().filter(QStringLiteral("Orvelle Quindara:midi_out")).size(), 1);
    EXPECT_EQ(peer->destinations().filter(QStringLiteral("Orvelle Quindara:midi_in")).size(), 1);

    SystemMidiDeviceWatcher watcher;
    MidiDeviceFollower follower{jackSetup, watcher};
    peer.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !jackIn.isOpen() && !jackOut.isOpen(); }));
    jackDispatcher.ProcessInputData(144, 60, 100);  // into a closed port
    jackDispatcher.ProcessInputData(128, 60, 0);
    peer = std::make_unique<JackPeer>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return jackIn.isOpen() && jackOut.isOpen(); }));
    peer->send({144, 60, 100});
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer->received().size() >= kSlotNoteOn.size(); }));
    EXPECT_EQ(peer->received(), kSlotNoteOn);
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
    ASSERT_TRUE(midiOut.open(0));
    jackDispatcher.ProcessInputData(144, 60, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return midiOut.sent.size() >= kSlotNoteOn.size(); }));
    EXPECT_EQ(midiOut.sent, kSlotNoteOn);
}
