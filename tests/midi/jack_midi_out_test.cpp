#include "midi_fixture.h"
#include "support/jack_midi_reader.h"
#include "support/sound_servers.h"

#include "components/audio/devices/audio_device.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/midi/rtmidi_sender.h"
#include "support/realtime_guard.h"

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

    std::vector<ShortMessage> arrived(std::size_t expected) {
        // On a timeout, what did arrive tells more than the timeout.
        static_cast<void>(QTest::qWaitFor([&] { return soundModule->count() >= expected; }, 30000));
        return soundModule->received();
    }
};

}  // namespace

// JACK's process callbacks, the port's and the sound module's, neither allocate nor lock.
TEST_F(JackMidiOutTest, SlotMessagesLeaveThroughTheMidiOutPort) {
    const RealtimeCheck check;
    makeMidiSlot(context, 60);
    InputDispatcher jackDispatcher{context, events, audio, jackOut, prompts};
    jackDispatcher.setSynchronous(true);
    jackDispatcher.ProcessInputData(144, 60, 100);
    jackDispatcher.ProcessInputData(128, 60, 0);
    EXPECT_EQ(arrived(kSlotNoteOnOff.size()), kSlotNoteOnOff);
    EXPECT_GT(check.sections(), 0);
    EXPECT_EQ(check.report(), "");
}

// One cycle's port buffer takes some 2700 such messages here, not 6144: a full buffer holds the
// rest back without JACK's error report, which locks.
TEST_F(JackMidiOutTest, ThreeAllNotesOffSweepsArriveWholeAndInOrder) {
    const RealtimeCheck check;
    MidiSetup jackSetup{context, midiIn, jackOut, events};
    for (int sweep = 0; sweep < 3; ++sweep) jackSetup.AllMidiNotesOff();
    EXPECT_EQ(arrived(3 * 16 * 128), noteOffSweeps(3));
    EXPECT_FALSE(jackOut.isBehind());
    EXPECT_EQ(check.report(), "");
}

// The sequencer's sender thread, tried over RtMidi's JACK output as there is no sequencer here:
// each message is handed on when due, and what is queued behind one waits with it.
TEST_F(JackMidiOutTest, TheSenderThreadHandsQueuedMessagesOnInOrderWhenDue) {
    MidiOutQueue queue;
    RtMidiSender sender(queue, MidiSystem::Jack);
    ASSERT_EQ(sender.open(sender.deviceNames().indexOf(soundModule->portName())), "");
    std::vector<ShortMessage> sent;
    std::vector<std::int64_t> due;
    const std::int64_t start = steadyNowNs() + 100'000'000;
    for (std::uint8_t i = 0; i < 50; ++i) {
        sent.push_back({176, 7, i});
        due.push_back(i % 5 == 4 ? 0 : start + i * 3'000'000);
        queue.push(sent.back(), due.back());
    }
    EXPECT_EQ(arrived(sent.size()), sent);
    // The sound module reads each in a cycle that runs after RtMidi's output took it.
    const std::vector<jack_time_t> arrived = soundModule->arrivalTimes();
    std::int64_t held = 0;
    for (std::size_t i = 0; i < arrived.size(); ++i) {
        held = std::max(held, due[i]);
        EXPECT_GE(std::int64_t(arrived[i] + 1) * 1000, held) << "message " << i;
    }
}

// jack_connect returns before the server's graph carries the new connection: a message sent
// at once used to leave through the port in a cycle that reached no one.
TEST_F(JackMidiOutTest, AMessageSentRightAfterOpeningArrives) {
    const int device = jackOut.deviceNames().indexOf(soundModule->portName());
    std::size_t arrived = 0;
    for (int round = 0; round < 300; ++round) {
        jackOut.close();
        ASSERT_TRUE(jackOut.open(device)) << jackOut.errorText().toStdString();
        jackOut.send({144, std::uint8_t(round % 128), 1});
        if (QTest::qWaitFor([&] { return soundModule->count() > arrived; }, 1000)) ++arrived;
    }
    EXPECT_EQ(arrived, 300u);
}

// A note through the MIDI Out port on PipeWire's JACK side: the test above again, under pw-jack.
// (PipeWire hands a note-on of velocity 0 on as a note-off, and its JACK library locks inside
// the process callback, so the tests that check those stay with the JACK server.)
TEST(PipeWireJack, ANoteLeavesThroughTheMidiOutPort) {
    REQUIRE_PIPEWIRE();
    const std::string failures =
        failuresUnderPwJack("JackMidiOutTest.AMessageSentRightAfterOpeningArrives", 1);
    EXPECT_EQ(failures, "");
}
