// Notes placed at their frames: events stamped on the device's clock, MIDI In read in the
// period itself, and the table snapshots the real-time side plays from.
#include "dispatch_fixture.h"
#include "engine/pad_response.h"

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
        live.TableReplaced();
        ASSERT_TRUE(engine.start());
        MakeWavePad(60, "0");
        Decoded(live, engine);
    }
    // The first frame of the period with sound in it, or -1.
    static int FirstSound(const std::vector<float>& period) {
        for (std::size_t i = 0; i < period.size(); ++i) {
            if (period[i] != 0.0f) return static_cast<int>(i / 2);
        }
        return -1;
    }
    LiveEvent NoteOn(int note, std::int64_t timeNs) {
        LiveEvent event;
        event.status = 144;
        event.note = static_cast<std::uint8_t>(note);
        event.velocity = 100;
        event.timeNs = timeNs;
        return event;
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
        ASSERT_TRUE(live.live().postFromWindow(NoteOn(60, now + frame * frameNs + frameNs / 2)));
        EXPECT_EQ(FirstSound(device->pull()), frame);
    }
    live.AllWaveSoundsOff();
    device->pull(4);
    ASSERT_TRUE(live.live().postFromWindow(NoteOn(60, device->clockNs() - 5 * device->periodNs())));
    EXPECT_EQ(FirstSound(device->pull()), 0);
    // One that belongs to a later period waits for it.
    live.AllWaveSoundsOff();
    device->pull(4);
    ASSERT_TRUE(live.live().postFromWindow(NoteOn(60, device->clockNs() + device->periodNs())));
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
    live.ShowNotices();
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
        live.TableEdited();
        device->pull();
        live.ShowNotices();
    }
    EXPECT_EQ(live.tables().heldTables(), 2u) << "the playing sound's table and the newest";
    live.ProcessInputData(144, 60, 100);  // toggled off
    device->pull(2);
    live.ShowNotices();
    EXPECT_EQ(live.tables().heldTables(), 1u);
}

// An edit of the table reaches the real-time side as soon as the event that made it is done:
// nobody announces it and no timer has to come round.
TEST_F(LiveSideTest, AnEditIsPublishedOnceTheEventThatMadeItIsDone) {
    NoteSlot& slot = context.NoteSlots.edit(10);
    slot.MidiVelocity = 33;
    slot.MidiChannel = 4;
    QCoreApplication::sendPostedEvents(&live);
    const LiveSlot& played = live.tables().newest().slot(10);
    EXPECT_EQ(played.midi.velocity, 33);
    EXPECT_EQ(played.midi.channel, 4);
}

// A pad's velocity response, heard through the mixer once the start's short fade-in is over: off
// plays at the pad's level whatever the velocity; linear with its floor at -40 dB gives -40 dB at
// velocity 1, -5.93 dB (half way in amplitude) at 64, 0 dB at 127; a curve rises all the way,
// the soft one above the line and the hard one below it.
TEST_F(LiveSideTest, AVelocitySensitivePadStartsAtTheLevelItsVelocityGives) {
    const auto levelDb = [&](const VelocityResponse& response, int velocity) {
        context.NoteSlots.edit(60).Reserved2 = VelocityText(response);
        live.TableEdited();
        live.AllWaveSoundsOff();
        device->pull(4);
        live.ProcessInputData(144, 60, velocity);
        float peak = 0.0f;
        for (int i = 0; i < 2; ++i) {
            for (float sample : device->pull()) peak = std::max(peak, std::abs(sample));
        }
        return 20.0 * std::log10(peak / 0.5);
    };
    const struct {
        VelocityResponse response;
        int velocity;
        double db;
    } cases[] = {{{}, 1, 0.0},
                 {{true, 0, -40}, 1, -40.0},
                 {{true, 0, -40}, 64, -5.93},
                 {{true, 0, -40}, 127, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(levelDb(c.response, c.velocity), c.db, 0.1) << c.velocity;

    for (const int curve : {-50, 50}) {
        double before = -100.0;
        for (const int velocity : {1, 20, 40, 64, 90, 127}) {
            const double db = levelDb({true, curve, -40}, velocity);
            EXPECT_GT(db, before) << curve << " at " << velocity;
            before = db;
        }
        EXPECT_EQ(levelDb({true, curve, -40}, 64) > -5.93, curve < 0) << curve;
    }
}

// Pads of one choke group: a start fades the other one out from its very frame, in steps no
// larger than the mixer's stop ramp, down to silence by the ramp's end; pads in no group neither
// stop another nor are stopped. Pad 60 plays on the left only, 62 on the right only.
TEST_F(LiveSideTest, APadStartedInAChokeGroupFadesTheOthersOfTheGroupAtItsFrame) {
    const QString left = dir.filePath("left.wav"), right = dir.filePath("right.wav");
    ASSERT_TRUE(WriteTestWave(left, 48000, 2, 4800, [](long, int c) { return c ? 0.0f : 0.5f; }));
    ASSERT_TRUE(WriteTestWave(right, 48000, 2, 4800, [](long, int c) { return c ? 0.5f : 0.0f; }));
    MakeWavePad(60, "3", left).Reserved3 = ChokeGroupText(3);
    MakeWavePad(62, "0", right).Reserved3 = ChokeGroupText(3);
    MakeWavePad(64, "3");
    Decoded(live, engine);
    const int ramp = 96;  // the mixer's stop fade at 48 kHz
    live.ProcessInputData(144, 60, 100);
    device->pull(4);
    const std::int64_t frameNs = 1'000'000'000 / 48000;
    ASSERT_TRUE(
        live.live().postFromWindow(NoteOn(62, device->clockNs() + 100 * frameNs + frameNs / 2)));
    std::vector<float> period = device->pull();
    const std::vector<float> next = device->pull();
    period.insert(period.end(), next.begin(), next.end());
    int firstRight = -1;
    for (int frame = 0; frame < 512 && firstRight < 0; ++frame) {
        if (period[2 * frame + 1] != 0.0f) firstRight = frame;
    }
    ASSERT_EQ(firstRight, 100);
    EXPECT_EQ(period[2 * 100], 0.5f) << "the choked pad's ramp starts at the new pad's frame";
    EXPECT_LT(period[2 * 101], 0.5f);
    for (int frame = 100; frame < 100 + ramp; ++frame)
        EXPECT_LE(period[2 * frame] - period[2 * frame + 2], 0.5f / ramp + 1e-6f) << frame;
    EXPECT_EQ(period[2 * (100 + ramp)], 0.0f);
    live.ShowNotices();
    EXPECT_EQ(Playing(60), "False") << "a choked toggle pad is off";

    live.ProcessInputData(144, 64, 100);  // no group
    live.ProcessInputData(144, 60, 100);
    device->pull(2);
    const auto sounding = [&](int note) { return engine.mixer().soundingNow(note - kFirstPad); };
    EXPECT_TRUE(sounding(60) && sounding(64)) << "neither stops the other";
    live.ProcessInputData(144, 62, 100);
    device->pull(2);
    EXPECT_FALSE(sounding(60));
    EXPECT_TRUE(sounding(64)) << "a pad in no group plays on";
}
