#include "jack_peer.h"
#include "midi_fixture.h"
#include "support/jack_midi_reader.h"

#include "components/midi/midi_out_queue.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/midi/rtmidi_sender.h"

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
        ASSERT_TRUE(soundModule->running());
        const int device = jackOut.deviceNames().indexOf(soundModule->portName());
        ASSERT_GE(device, 0) << jackOut.deviceNames().join(", ").toStdString();
        ASSERT_TRUE(jackOut.open(device)) << jackOut.errorText().toStdString();
    }

    std::vector<ShortMessage> Arrived(std::size_t expected) {
        // On a timeout, what did arrive tells more than the timeout.
        static_cast<void>(QTest::qWaitFor([&] { return soundModule->count() >= expected; }, 30000));
        return soundModule->received();
    }
};

// Holds the server's cycle up while it lives: the server is stopped, its clients stay.
class ServerStopped {
  public:
    explicit ServerStopped(pid_t server) : server_(server) { kill(server_, SIGSTOP); }
    ~ServerStopped() { kill(server_, SIGCONT); }

  private:
    pid_t server_;
};

}  // namespace

// One cycle's port buffer holds about a hundred events at this period; each sweep is 2048.
TEST_F(JackMidiOutTest, ThreeAllNotesOffSweepsArriveWholeAndInOrder) {
    MidiSetup jackSetup{context, midiIn, jackOut, {}, {}};
    std::vector<ShortMessage> sweeps;
    for (int sweep = 0; sweep < 3; ++sweep) {
        jackSetup.AllMidiNotesOff();
        for (int i = 0; i < 16 * 128; ++i)
            sweeps.push_back({std::uint8_t(144 + i / 128), std::uint8_t(i % 128), 0});
    }
    EXPECT_EQ(Arrived(sweeps.size()), sweeps);
    EXPECT_FALSE(jackOut.isBehind());
}

TEST_F(JackMidiOutTest, SendsWhileTheServerIsStoppedArriveOnceItRunsAgain) {
    const pid_t server = qEnvironmentVariableIntValue("OQ_JACK_PID");
    if (server <= 0) GTEST_SKIP() << "OQ_JACK_PID does not name the server start_sound_servers ran";
    std::vector<ShortMessage> sent;
    {
        ServerStopped stopped(server);
        for (int i = 0; i < 1000; ++i) {
            sent.push_back({std::uint8_t(144 + i % 16), std::uint8_t(i % 128), 100});
            jackOut.send(sent.back());
        }
        QTest::qWait(2000);
        EXPECT_EQ(soundModule->count(), 0u) << "the server's cycle went on";
    }
    EXPECT_EQ(Arrived(sent.size()), sent);
}

// The sequencer's sender thread, tried over RtMidi's JACK output as there is no sequencer here.
TEST_F(JackMidiOutTest, TheSenderThreadHandsQueuedMessagesOnInOrder) {
    MidiOutQueue queue;
    RtMidiSender sender(queue, MidiSystem::Jack);
    ASSERT_TRUE(sender.connected());
    ASSERT_EQ(sender.open(sender.deviceNames().indexOf(soundModule->portName())), "");
    std::vector<ShortMessage> sent;
    for (int i = 0; i < 50; ++i) {
        sent.push_back({176, 7, std::uint8_t(i)});
        queue.push(sent.back());
    }
    EXPECT_EQ(Arrived(sent.size()), sent);
}
