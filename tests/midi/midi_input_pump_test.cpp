#include "midi_fixture.h"

#include "midi/midi_input_pump.h"

namespace {

// The real pump between the loopback MIDI In and the real dispatcher. Notes 56 and 73 are MIDI
// slots too, so anything the pump let through from them would show on MIDI Out.
struct MidiInputPumpTest : MidiTest {
    MidiInputPump pump{midiIn, dispatcher};

    void SetUp() override {
        midiIn.setDeviceNames({QStringLiteral("Keys")});
        ASSERT_TRUE(midiIn.open(0));
        ASSERT_TRUE(midiOut.open(0));
        for (int note : {56, 60, 73}) makeMidiSlot(context, note);
        makeHeldWavePad(64);
    }

    // Injects the messages and lets the event loop run the pump until the queue is empty.
    void play(std::initializer_list<ShortMessage> messages) {
        for (const ShortMessage& message : messages) midiIn.inject(message);
        ASSERT_TRUE(QTest::qWaitFor([this] { return midiIn.queueLength() == 0; }, 5000));
    }
};

}  // namespace

// Only notes and controllers about the pads play. On the keys' channel a note moves its key too;
// on any other it only sounds.
TEST_F(MidiInputPumpTest, NotesAndControllersAboutThePadsPlayAndMoveTheKeyOnItsChannelOnly) {
    // Outside the pads; then pressure, program change, pitch bend on any channel and system
    // messages, whose first data byte is a value that happens to name a pad.
    play({{144, 56, 100}, {144, 73, 100}, {128, 56, 0}, {254, 60, 0}});
    for (int status : {224, 225, 239, 160, 175, 192, 208, 240, 242})
        play({{std::uint8_t(status), 64, 100}});
    EXPECT_TRUE(midiOut.sent.empty());
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 64), 0);

    // A controller numbered like a pad plays it, on any channel (a sustain pedal on pad 64).
    play({{176, 64, 127}, {176, 64, 0}, {191, 64, 127}});
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 64), 2);
    EXPECT_TRUE(keys.empty());

    play({{144, 60, 90}, {144, 60, 0}, {144, 60, 70}, {128, 60, 64}, {145, 60, 100}, {129, 60, 0}});
    std::vector<ShortMessage> expected;
    for (int played = 0; played < 3; ++played)
        expected.insert(expected.end(), kSlotNoteOnOff.begin(), kSlotNoteOnOff.end());
    EXPECT_EQ(midiOut.sent, expected);
    EXPECT_EQ(keys, (std::vector<KeyShown>{{60, true}, {60, false}, {60, true}, {60, false}}));
}

// A pad whose file fails shows its box once the burst is dispatched; while it is up, MIDI In goes
// on playing, and the same pad struck again adds no second box. What the box says is checked in
// WavePlaybackTest.AFailedStartIsReportedOnceAndThePadTriesAgainOnceItsFileIsBack.
TEST_F(MidiInputPumpTest, AFailingPadsMessageBoxNeverHoldsUpTheOtherNotes) {
    makeHeldWavePad(64, QStringLiteral("/sounds/pad.wav"));  // no such file
    std::size_t sentWhileShown = 0;
    prompts.whileShown = [&] {
        prompts.whileShown = nullptr;
        play({{144, 64, 100}, {144, 60, 90}});
        sentWhileShown = midiOut.sent.size();
    };
    play({{144, 64, 100}, {144, 64, 0}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shownMessages.isEmpty(); }, 5000));
    QTest::qWait(20);

    EXPECT_EQ(sentWhileShown, kSlotNoteOn.size()) << "pad 60 sounded while the box was up";
    EXPECT_EQ(prompts.shownMessages.size(), 1);

    // Once it is closed, the pad may report its next failure.
    play({{144, 64, 100}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.shownMessages.size() == 2; }, 5000));
}
