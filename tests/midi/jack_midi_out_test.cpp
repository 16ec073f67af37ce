#include "jack_peer.h"
#include "midi_fixture.h"
#include "support/jack_midi_reader.h"

#include "base/midi_bytes.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/midi/rtmidi_sender.h"
#include "support/realtime_guard.h"
#include "support/sound_servers.h"

#include <QTest>

#include <csignal>
#include <memory>

namespace {

// The program's MIDI Out port on the running JACK server, connected to a sound module that
// reads every cycle.
struct JackMidiOutTest : MidiTest {
    std::unique_ptr<JackMidiReader> soundModule;
    RtMidiOutputPort jackOut;

    void SetUp() override {
        REQUIRE_JACK_SERVER();
        soundModule = std::make_unique<JackMidiReader>(8192);
        ASSERT_TRUE(jackOut.open(jackOut.deviceNames().indexOf(soundModule->portName())))
            << jackOut.errorText().toStdString();
    }

    std::vector<ShortMessage> Arrived(std::size_t expected) {
        // On a timeout, what did arrive tells more than the timeout.
        static_cast<void>(QTest::qWaitFor([&] { return soundModule->count() >= expected; }, 30000));
        return soundModule->received();
    }
};

}  // namespace

// JACK's process callbacks, the port's and the sound module's, neither allocate nor lock.
TEST_F(JackMidiOutTest, SlotMessagesLeaveThroughTheMidiOutPort) {
    const RealtimeCheck check;
    MakeMidiSlot(60);
    InputDispatcher jackDispatcher{context, jackOut, waves};
    jackDispatcher.ProcessInputData(144, 60, 100);
    jackDispatcher.ProcessInputData(128, 60, 0);
    EXPECT_EQ(Arrived(kSlotNoteOnOff.size()), kSlotNoteOnOff);
    EXPECT_GT(check.sections(), 0);
    EXPECT_EQ(check.report(), "");
}

// One cycle's port buffer takes some 2700 such messages here, not 6144.
TEST_F(JackMidiOutTest, ThreeAllNotesOffSweepsArriveWholeAndInOrder) {
    MidiSetup jackSetup{context, midiIn, jackOut, events};
    for (int sweep = 0; sweep < 3; ++sweep) jackSetup.AllMidiNotesOff();
    EXPECT_EQ(Arrived(3 * 16 * 128), NoteOffSweeps(3));
    EXPECT_FALSE(jackOut.isBehind());
}

// The server stopped holds its cycle up; its clients stay and carry on once it continues.
TEST_F(JackMidiOutTest, SendsWhileTheServerIsStoppedArriveOnceItRunsAgain) {
    const pid_t server = qEnvironmentVariableIntValue("OQ_JACK_PID");
    if (server <= 0) GTEST_SKIP() << "OQ_JACK_PID does not name the server start_sound_servers ran";
    std::vector<ShortMessage> sent;
    kill(server, SIGSTOP);
    // A cycle already under way finishes without the server: the clients hand it on to each
    // other themselves, slowly on a loaded machine. Sends start once the sound module, last in
    // the cycle, has been still for a while.
    for (std::size_t seen = ~std::size_t{0}; seen != soundModule->cycles(); QTest::qWait(100))
        seen = soundModule->cycles();
    for (int i = 0; i < 1000; ++i) {
        sent.push_back({std::uint8_t(144 + i % 16), std::uint8_t(i % 128), 100});
        jackOut.send(sent.back());
    }
    QTest::qWait(2000);
    const std::size_t whileStopped = soundModule->count();
    kill(server, SIGCONT);
    EXPECT_EQ(whileStopped, 0u) << "the server's cycle went on";
    EXPECT_EQ(Arrived(sent.size()), sent);
}

// The sequencer's sender thread, tried over RtMidi's JACK output as there is no sequencer here.
TEST_F(JackMidiOutTest, TheSenderThreadHandsQueuedMessagesOnInOrder) {
    MidiOutQueue queue;
    RtMidiSender sender(queue, MidiSystem::Jack);
    ASSERT_EQ(sender.open(sender.deviceNames().indexOf(soundModule->portName())), "");
    std::vector<ShortMessage> sent;
    for (std::uint8_t i = 0; i < 50; ++i) {
        sent.push_back({176, 7, i});
        queue.push(sent.back());
    }
    EXPECT_EQ(Arrived(sent.size()), sent);
}

// jack_connect returns before the server's graph carries the new connection: a message sent
// at once used to leave through the port in a cycle that reached no one.
TEST_F(JackMidiOutTest, AMessageSentRightAfterOpeningArrives) {
    const int device = jackOut.deviceNames().indexOf(soundModule->portName());
    std::size_t arrived = 0;
    for (int round = 0; round < 300; ++round) {
        jackOut.close();
        ASSERT_TRUE(jackOut.open(device)) << jackOut.errorText().toStdString();
        jackOut.send({std::uint8_t(midi::kNoteOn), std::uint8_t(round % 128), 1});
        if (QTest::qWaitFor([&] { return soundModule->count() > arrived; }, 1000)) ++arrived;
    }
    EXPECT_EQ(arrived, 300u);
}

// A note through the MIDI Out port on PipeWire's JACK side: the test above again, under pw-jack.
// (PipeWire hands a note-on of velocity 0 on as a note-off, and its JACK library locks inside
// the process callback, so the tests that check those stay with the JACK server.)
TEST(PipeWireJack, ANoteLeavesThroughTheMidiOutPort) {
    REQUIRE_PIPEWIRE();
    const QByteArray failures =
        FailuresUnderPwJack("JackMidiOutTest.AMessageSentRightAfterOpeningArrives", 1);
    EXPECT_EQ(failures, "");
}
