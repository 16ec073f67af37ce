// Notes placed at their frames: events stamped on the device's clock, MIDI In read in the
// period itself, and the table snapshots the real-time side plays from.
#include "engine/pad_response.h"
#include "support/dispatch_fixture.h"

#include <cmath>

namespace {

// What a device that carries MIDI itself would send at each frame.
struct FrameLog : MidiFrameWriter {
    std::vector<std::pair<int, ShortMessage>> written;
    void write(int offset, const ShortMessage& message) noexcept override {
        written.emplace_back(offset, message);
    }
};

struct LiveSideTest : DispatchTest {
    OfflineAudioDevice* device = new OfflineAudioDevice({48000, 256, 2});
    AudioEngine engine{std::unique_ptr<OfflineAudioDevice>(device)};
    InputDispatcher live{context, events, engine, midiOut, prompts};

    void SetUp() override {
        DispatchTest::SetUp();
        live.tableReplaced();
        ASSERT_TRUE(engine.start());
        MakeWavePad(60, "0");
        decoded(live, engine);
    }
    // The first frame of the period with sound in it, or -1.
    static int FirstSound(const std::vector<float>& period) {
        for (std::size_t i = 0; i < period.size(); ++i) {
            if (period[i] != 0.0f) return static_cast<int>(i / 2);
        }
        return -1;
    }
    static LiveEvent NoteOn(std::int64_t timeNs) {
        return {.status = 144, .note = 60, .velocity = 100, .timeNs = timeNs};
    }
};

}  // namespace

// A note stamped during one period starts one period later at the matching frame, so the
// latency is the same for every note; one that waited longer starts at the period's first frame.
TEST_F(LiveSideTest, AStampedNoteStartsAPeriodLaterAtItsOwnFrame) {
    const std::int64_t frameNs = 1'000'000'000 / 48000;
    for (int frame : {0, 1, 100, 255}) {
        live.AllWaveSoundsOff();
        device->pull(4);
        const std::int64_t now = device->clockNs();
        ASSERT_TRUE(live.live().postFromWindow(NoteOn(now + frame * frameNs + frameNs / 2)));
        EXPECT_EQ(FirstSound(device->pull()), frame);
    }
    live.AllWaveSoundsOff();
    device->pull(4);
    ASSERT_TRUE(live.live().postFromWindow(NoteOn(device->clockNs() - 5 * device->periodNs())));
    EXPECT_EQ(FirstSound(device->pull()), 0);
    // One that belongs to a later period waits for it.
    live.AllWaveSoundsOff();
    device->pull(4);
    ASSERT_TRUE(live.live().postFromWindow(NoteOn(device->clockNs() + device->periodNs())));
    EXPECT_EQ(FirstSound(device->pull()), -1);
    EXPECT_EQ(FirstSound(device->pull()), 0);
}

// MIDI In read in the period itself: the pad sounds and the MIDI slot's messages leave at the
// note's own frame, in that very period, and the key follows.
TEST_F(LiveSideTest, MidiInReadInThePeriodIsAnsweredAtItsFrame) {
    QStringList keys;
    QObject::connect(&events, &ProgramEvents::keyShown, [&](int note, bool down) {
        keys << QStringLiteral("%1 %2").arg(note).arg(down ? "down" : "up");
    });
    const TimedMidi in[] = {{77, {144, 60, 90}}, {200, {144, 62, 90}}, {230, {128, 62, 0}}};
    FrameLog out;
    PeriodIo io;
    io.midiIn = in;
    io.midiInCount = 3;
    io.midiOut = &out;
    EXPECT_EQ(FirstSound(device->pull(io)), 77);
    const std::vector<std::pair<int, ShortMessage>> expected = {{200, {176, 0, 0}},
                                                                {200, {192, 0, 0}},
                                                                {200, {176, 10, 63}},
                                                                {200, {144, 62, 127}},
                                                                {230, {144, 62, 0}}};
    EXPECT_EQ(out.written, expected);
    EXPECT_TRUE(midiOut.sent.empty()) << "nothing went the slow way";
    live.showNotices();
    EXPECT_EQ(keys, QStringList({"60 down", "62 down", "62 up"}));
    EXPECT_EQ(context.NoteSlots[60].WavePlaying.value(), true);
}

// The real-time side keeps a table as long as a voice plays one of its sounds, and the window
// frees it once nothing reads it.
TEST_F(LiveSideTest, AnOldTableLivesWhileItsSoundPlaysAndIsFreedAfter) {
    context.NoteSlots.edit(60).WaveLooped = true;
    context.NoteSlots.edit(60).WavePlayMode = PlayMode::Toggle;
    live.ProcessInputData(144, 60, 100);
    device->pull(2);
    for (int velocity = 1; velocity <= 5; ++velocity) {
        context.NoteSlots.edit(10).MidiVelocity = velocity;
        live.tableEdited();
        device->pull();
        live.showNotices();
    }
    EXPECT_EQ(live.tables().heldTables(), 2u) << "the playing sound's table and the newest";
    live.ProcessInputData(144, 60, 100);  // toggled off
    device->pull(2);
    live.showNotices();
    EXPECT_EQ(live.tables().heldTables(), 1u);
}

// A dispatcher that goes stops the output its live side renders for first: the device's
// callback may be inside that side.
TEST_F(LiveSideTest, TheOutputStopsBeforeItsLiveSideGoes) {
    AudioEngine other{std::make_unique<OfflineAudioDevice>(AudioStreamFormat{48000, 256, 2})};
    auto dispatcher = std::make_unique<InputDispatcher>(context, events, other, midiOut, prompts);
    ASSERT_TRUE(other.start());
    dispatcher.reset();
    EXPECT_FALSE(other.isRunning());
    EXPECT_EQ(other.renderer(), nullptr);
}

// An edit reaches the real-time side once the event that made it is done, with no timer.
TEST_F(LiveSideTest, AnEditIsPublishedOnceTheEventThatMadeItIsDone) {
    NoteSlot& slot = context.NoteSlots.edit(10);
    slot.MidiVelocity = 33;
    slot.MidiChannel = 4;
    QCoreApplication::sendPostedEvents(&live);
    const LiveSlot& played = live.tables().newest().slot(10);
    EXPECT_EQ(played.midi.velocity, 33);
    EXPECT_EQ(played.midi.channel, 4);
}

// Levels through the mixer after the fade-in: off plays at full level; linear from -40 dB gives
// -40 dB at velocity 1, -5.93 dB (half the amplitude) at 64, 0 dB at 127; curves rise throughout.
TEST_F(LiveSideTest, AVelocitySensitivePadStartsAtTheLevelItsVelocityGives) {
    const auto levelDb = [&](const VelocityResponse& response, int velocity) {
        context.NoteSlots.edit(60).Reserved2 = velocityText(response);
        live.tableEdited();
        live.AllWaveSoundsOff();
        device->pull(4);
        live.ProcessInputData(144, 60, velocity);
        const std::vector<float> sound = device->pull(2);
        return 20.0 * std::log10(*std::max_element(sound.begin(), sound.end()) / 0.5);
    };
    EXPECT_NEAR(levelDb({}, 1), 0.0, 0.1);
    for (const auto& [velocity, db] : {std::pair{1, -40.0}, {64, -5.93}, {127, 0.0}})
        EXPECT_NEAR(levelDb({true, 0, -40}, velocity), db, 0.1) << velocity;
    for (const int curve : {-50, 50}) {
        for (const int velocity : {1, 20, 40, 64, 90})
            EXPECT_LT(levelDb({true, curve, -40}, velocity),
                      levelDb({true, curve, -40}, velocity + 20))
                << curve << " " << velocity;
    }
}

// A start in a choke group fades the rest of the group from its own frame, no step beyond the
// 96-frame stop ramp, silent at its end; 64 (no group) plays on. 60 and 64 play on the left only.
TEST_F(LiveSideTest, APadStartedInAChokeGroupFadesTheOthersOfTheGroupAtItsFrame) {
    const QString left = dir.filePath("left.wav"), right = dir.filePath("right.wav");
    ASSERT_TRUE(writeTestWave(left, 48000, 2, 4800, [](long, int c) { return c ? 0.0f : 0.5f; }));
    ASSERT_TRUE(writeTestWave(right, 48000, 2, 4800, [](long, int c) { return c ? 0.5f : 0.0f; }));
    MakeWavePad(60, "3", left).Reserved3 = MakeWavePad(62, "0", right).Reserved3 = "3";
    MakeWavePad(64, "3", left);
    decoded(live, engine);
    live.ProcessInputData(144, 60, 100);
    live.ProcessInputData(144, 64, 100);
    device->pull(4);
    live.ProcessInputData(144, 62, 100);
    const std::vector<float> sound = device->pull(2);
    std::size_t first = 1;  // 62's first frame, on the right
    while (first < sound.size() && sound[first] == 0.0f) first += 2;
    ASSERT_LT(first + 2 * 96, sound.size());
    EXPECT_EQ(sound[first - 1], 1.0f) << "the fade starts at 62's frame";
    for (std::size_t at = first - 1; at < first - 1 + 2 * 96; at += 2)
        EXPECT_LE(sound[at] - sound[at + 2], 0.5f / 96 + 1e-6f) << at;
    EXPECT_EQ(sound[first - 1 + 2 * 96], 0.5f) << "60 is silent, 64 plays on";
}

TEST_F(LiveSideTest, PlaysAtTheSlotsLevelsAndAPressOnAStartedPadStopsIt) {
    NoteSlot& slot = MakeWavePad(60, "2");
    slot.WaveVolume = -2000;  // a tenth
    slot.WavePan = -10000;    // the right side 100 dB down
    decoded(live, engine);
    live.ProcessInputData(144, 60, 100);
    device->pull();  // the fade-in
    const std::vector<float>& period = device->pull();
    EXPECT_NEAR(period[100], 0.05f, 1e-4f);
    EXPECT_NEAR(period[101], 0.0f, 1e-5f);
    live.showNotices();
    EXPECT_EQ(Playing(60), "True");

    // Held down twice without a release: the second press stops it.
    live.ProcessInputData(144, 60, 100);
    device->pull();
    live.showNotices();
    EXPECT_EQ(Playing(60), "False");
    EXPECT_EQ(device->pull()[100], 0.0f);
}
