// The real-time side: notes stamped on the device's clock placed at their frames, and the levels,
// velocities and choke groups of the table it plays from, and how long it keeps a table. MIDI In
// read in the period itself is answered at its frame on JACK: LivePathTest in
// tests/midi/jack_midi_test.cpp.
#include "engine/pad_response.h"
#include "support/dispatch_fixture.h"

#include <cmath>

namespace {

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
