// The metronome heard by other programs: on the real MIDI Out port through the JACK server, by a
// JACK MIDI client that notes when each beat arrived; and in a Link session with a peer in a
// process of its own.
#include "components/link/ableton_link_session.h"
#include "components/midi/loopback_midi.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/servers/jack_probe.h"
#include "components/settings/memory_settings_store.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "metronome/metronome.h"
#include "support/jack_midi_reader.h"
#include "support/link_peer_process.h"
#include "support/sound_servers.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

namespace {

constexpr std::size_t kBeats = 200;

// The metronome at 250 beats a minute on MIDI Out, into a JACK client standing for a sound module.
struct MetronomeJackTest : ::testing::Test {
    JackMidiReader soundModule{1000};
    RtMidiOutputPort port;
    Context context;
    MemorySettingsStore settings;
    ProgramEvents events;
    Metronome metronome{context, settings, port, events};

    void SetUp() override {
        REQUIRE_SOUND_SERVER(jackServerRunning(), "JACK");
        ASSERT_TRUE(port.open(port.deviceNames().indexOf(soundModule.portName())))
            << port.errorText().toStdString();
        metronome.setTempo(250);
    }
};

TEST_F(MetronomeJackTest, TwoHundredBeatsAt250KeepTheirTimesWhileTheWindowIsBusy) {
    metronome.setRunning(true);
    // The user-interface thread stalls for 50 ms at a time, as a long redraw would.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (soundModule.count() < kBeats && std::chrono::steady_clock::now() < deadline) {
        const auto stall = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        while (std::chrono::steady_clock::now() < stall) {
        }
        QCoreApplication::processEvents();
    }
    metronome.setRunning(false);

    const std::vector<ShortMessage> beats = soundModule.received();
    ASSERT_EQ(beats.size(), kBeats);
    for (const ShortMessage& beat : beats) ASSERT_EQ(beat, (ShortMessage{153, 37, 120}));
    // Each beat on the grid the beats' median sets (beat n at n x 240 ms from beat 0's place),
    // to within two 256-frame cycles and a little scheduling. A beat timed from the one before
    // would drift out of that, and one timed on the stalled window thread would be late nearly
    // every time; the shared two-core machine may hold up the server or the beat thread now and
    // then (seen: a few beats in the first seconds of a run), so ten stray beats of 200 are let
    // pass.
    const std::vector<jack_time_t> times = soundModule.arrivalTimes();
    std::vector<double> offsets;
    for (std::size_t n = 0; n < kBeats; ++n)
        offsets.push_back((double(times[n]) - double(times[0])) / 1000.0 - 240.0 * n);
    std::vector<double> sorted = offsets;
    std::nth_element(sorted.begin(), sorted.begin() + kBeats / 2, sorted.end());
    std::vector<std::size_t> stray;
    for (std::size_t n = 0; n < kBeats; ++n)
        if (std::abs(offsets[n] - sorted[kBeats / 2]) > 16.0) stray.push_back(n);
    std::ostringstream places;
    for (std::size_t n = 0; n < kBeats; n += 10) places << " " << offsets[n] - sorted[kBeats / 2];
    EXPECT_LE(stray.size(), 10u) << "first stray beat " << stray.front()
                                 << "; every tenth, ms:" << places.str();
    EXPECT_TRUE(stray.empty() || stray.back() != kBeats - 1) << "the last beat drifted";
}

TEST_F(MetronomeJackTest, MidiClockStartsOnABeatTicks24TimesABeatAndStopsWithTheMetronome) {
    const ShortMessage start{0xFA}, clock{0xF8}, stop{0xFC}, beat{153, 37, 120};
    const auto waitFor = [&](const ShortMessage& message, long times) {
        return QTest::qWaitFor(
            [&] {
                const std::vector<ShortMessage> got = soundModule.received();
                return std::count(got.begin(), got.end(), message) >= times;
            },
            10000);
    };
    metronome.setRunning(true);
    ASSERT_TRUE(waitFor(beat, 2));
    metronome.setMidiClock(true);  // from the next beat on
    ASSERT_TRUE(waitFor(beat, 6));
    metronome.setRunning(false);
    ASSERT_TRUE(waitFor(stop, 1));

    const std::vector<ShortMessage> got = soundModule.received();
    const auto first = std::find(got.begin(), got.end(), start);
    ASSERT_LT(first + 2, got.end());
    EXPECT_EQ(std::count(got.begin(), first, clock), 0);
    EXPECT_EQ(std::vector(first, first + 3), (std::vector{start, clock, beat}));
    // From one beat to the next: 23 clocks between them and the next beat's own, sent with it.
    std::vector<long> clocksPerBeat;
    for (auto at = first + 2; at != got.end(); ++at) {
        if (*at == beat) clocksPerBeat.push_back(0);
        if (*at == clock) ++clocksPerBeat.back();
    }
    clocksPerBeat.pop_back();  // the last beat's clocks end with the stop
    EXPECT_EQ(clocksPerBeat, std::vector<long>(clocksPerBeat.size(), 24));
    EXPECT_GE(clocksPerBeat.size(), 3u);
    EXPECT_EQ(got.back(), stop);
}

TEST(MetronomeLinkTest, ThePeersShareTheTempoBothWaysAndTheBeatsFallOnTheSessionsGrid) {
    LinkPeerProcess peer;
    Context context;
    MemorySettingsStore settings;
    ProgramEvents events;
    LoopbackMidiOutput port({QStringLiteral("Drums")});
    ASSERT_TRUE(port.open(0));
    AbletonLinkSession session;
    Metronome metronome(context, settings, port, events, nullptr, &session);
    metronome.setLink(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.peers() == 1 && peer.peers() == 1; }, 10000));

    metronome.setTempo(97);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(peer.tempo() - 97) < 1e-3; }, 1000));
    QSignalSpy followed(&metronome, &Metronome::tempoFollowed);
    peer.ask("set-tempo 133.3");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !followed.isEmpty(); }, 1000));
    EXPECT_EQ(followed.value(0).value(0), 133);

    // Each beat's time, as the peer sees it, is the session's next whole beat.
    metronome.setRunning(true);
    QTest::qWait(2500);
    metronome.setRunning(false);
    QTest::qWait(50);
    std::vector<std::int64_t> due;
    for (std::size_t n = 0; n < port.sent.size(); ++n)
        if (port.sent[n].status == 153) due.push_back(port.sentDue[n]);
    const std::vector<double> beats = peer.beatsAt(due);
    ASSERT_GE(beats.size(), 4u);
    for (std::size_t n = 0; n < beats.size(); ++n) {
        EXPECT_LT(std::abs(beats[n] - std::round(beats[n])) * 60000.0 / 133.3, 1.0) << n;
        EXPECT_TRUE(n == 0 || std::round(beats[n] - beats[n - 1]) == 1.0) << n;
    }
}

}  // namespace
