// The metronome in a Link session with another program: a peer in a process of its own.
#include "components/link/ableton_link_session.h"
#include "components/midi/loopback_midi.h"
#include "components/settings/memory_settings_store.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "metronome/metronome.h"
#include "support/link_peer_process.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MetronomeLinkTest, ThePeersShareTheTempoBothWaysAndTheBeatsFallOnTheSessionsGrid) {
    LinkPeerProcess peer;
    ASSERT_TRUE(peer.running());
    Context context;
    MemorySettingsStore settings;
    ProgramEvents events;
    LoopbackMidiOutput port({QStringLiteral("Drums")});
    ASSERT_TRUE(port.open(0));
    AbletonLinkSession session;
    Metronome metronome(context, settings, port, events, nullptr, &session);
    EXPECT_FALSE(session.isEnabled());
    metronome.SetLink(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.peers() == 1 && peer.Peers() == 1; }, 10000))
        << "the two peers did not meet";

    metronome.SetTempo(97);
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.Tempo() == 97.0; }, 1000)) << peer.Tempo();
    QSignalSpy followed(&metronome, &Metronome::tempoFollowed);
    ASSERT_EQ(peer.Ask("set-tempo 133.3"), "ok");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !followed.isEmpty(); }, 1000));
    EXPECT_EQ(followed.value(0).value(0), 133);

    // Each beat's time, as the peer sees it, is a whole beat of the session, one after another.
    metronome.SetRunning(true);
    QTest::qWait(2500);
    metronome.SetRunning(false);
    QTest::qWait(50);
    std::vector<std::int64_t> due;
    for (std::size_t n = 0; n < port.sent.size(); ++n)
        if (port.sent[n].status == 153) due.push_back(port.sentDue[n]);
    ASSERT_GE(due.size(), 4u);
    const std::vector<double> beats = peer.BeatsAt(due);
    ASSERT_EQ(beats.size(), due.size());
    const double msPerBeat = 60000.0 / 133.3;
    for (std::size_t n = 0; n < beats.size(); ++n) {
        EXPECT_LT(std::abs(beats[n] - std::round(beats[n])) * msPerBeat, 1.0) << n;
        if (n > 0) {
            EXPECT_EQ(std::round(beats[n] - beats[n - 1]), 1.0) << n;
        }
    }

    metronome.SetLink(false);
    EXPECT_FALSE(session.isEnabled());
    EXPECT_EQ(settings.value("Defaults", "MetronomeLink"), "False");
}

}  // namespace
