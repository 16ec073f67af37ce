// The metronome in a Link session with another program: a peer in a process of its own.
#include "components/link/ableton_link_session.h"
#include "components/midi/loopback_midi.h"
#include "components/settings/memory_settings_store.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "metronome/metronome.h"
#include "support/link_peer_process.h"

#include <cmath>

namespace {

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
    // Both sides must see exactly one peer, waiting up to ten seconds, before any tempo is shared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.peers() == 1 && peer.peers() == 1; }, 10000));

    metronome.setTempo(97);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(peer.tempo() - 97) < 1e-3; }, 1000));
    QSignalSpy followed(&metronome, &Metronome::tempoFollowed);
    peer.ask("set-tempo 133.3");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !followed.isEmpty(); }, 1000));
    // The peer's 133.3 reaches the metronome rounded down to a whole 133.
    EXPECT_EQ(followed.value(0).value(0), 133);

    // Each beat's time, as the peer sees it, is the session's next whole beat.
    metronome.setRunning(true);
    // At 133.3 beats a minute, about 450 ms a beat, 2.5 seconds gives some five beats, enough for
    // the check of at least four.
    QTest::qWait(2500);
    metronome.setRunning(false);
    QTest::qWait(50);
    std::vector<std::int64_t> due;
    for (std::size_t n = 0; n < port.sent.size(); ++n)
        if (port.sent[n].status == 153) due.push_back(port.sentDue[n]);
    const std::vector<double> beats = peer.beatsAt(due);
    ASSERT_GE(beats.size(), 4u);
    for (std::size_t n = 0; n < beats.size(); ++n) {
        // The distance from a whole beat, times 60000/133.3 ms per beat, must stay under 1 ms;
        // 0.002 beat is about 0.9 ms.
        EXPECT_LT(std::abs(beats[n] - std::round(beats[n])) * 60000.0 / 133.3, 1.0) << n;
        // Neighbouring beats lie one whole session beat apart, so none is skipped or doubled.
        EXPECT_TRUE(n == 0 || std::round(beats[n] - beats[n - 1]) == 1.0) << n;
    }
}

}  // namespace
