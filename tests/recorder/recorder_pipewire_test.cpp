// The program on PipeWire, as Debian's desktop runs it, through a pulse server of the test's own
// so that it can restart as a desktop session restarting it would: a pad's 1 kHz sine at -6 dBFS
// into the null sink is recorded from its monitor before and after the restart.
#include "recorder/recorder.h"
#include "recorder/recorder_subsystem.h"
#include "sine_pad.h"
#include "support/sound_servers.h"

#include <QProcess>

#include <cmath>

namespace {

using RecorderPipeWireTest = SinePadTest;

TEST_F(RecorderPipeWireTest, APadRecordsGoesSilentWhileTheServerRestartsAndComesBack) {
    REQUIRE_PIPEWIRE();
    QTemporaryDir dir;
    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString session = env.value("OQ_PIPEWIRE_RUNTIME_DIR");
    env.insert("PIPEWIRE_RUNTIME_DIR", session);
    env.insert("XDG_RUNTIME_DIR", dir.path());
    env.insert("PULSE_RUNTIME_PATH", dir.path());
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + session + "/bus");  // not the desktop's
    server.setProcessEnvironment(env);
    auto startServer = [&] {
        server.start("pipewire-pulse", {});
        return QTest::qWaitFor([&] { return QFile::exists(dir.filePath("native")); }, 5000);
    };
    ASSERT_TRUE(startServer());
    auto stopServer = qScopeGuard([&] { server.terminate(), server.waitForFinished(); });
    const EnvironmentSwap swap("PULSE_SERVER", "unix:" + dir.filePath("native").toUtf8());
    ASSERT_NO_FATAL_FAILURE(playSine("PulseAudio", "auto_null.monitor"));
    Recorder& recorder = program->recorder().recorder();
    // A take's level in dB, past its first half second.
    auto recordTake = [&](int index) {
        recorder.selectTake(index);
        recorder.record();
        QTest::qWait(1500);
        recorder.stop();
        const ReadWave take = readTestWave(recorder.CurrentTakeFile());
        double sum = 0;
        for (long f = take.rate / 2; f < take.frames(); ++f)
            sum += std::pow(take.samples[f * 2], 2);
        return 10 * std::log10(2 * sum / std::max(1.0, take.frames() - take.rate / 2.0));
    };
    EXPECT_NEAR(recordTake(0), -6.02, 1.0);

    auto status = [&] { return program->window().statusText(); };
    server.kill();
    server.waitForFinished();
    QFile::remove(dir.filePath("native"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().contains("playing silently"); }, 5000));
    EXPECT_TRUE(program->window().deviceSummary().contains("no sound device"));
    ASSERT_TRUE(startServer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().startsWith("Sound device back"); }, 5000));
    EXPECT_TRUE(program->window().deviceSummary().startsWith("PulseAudio"));
    EXPECT_NEAR(recordTake(1), -6.02, 1.0) << "the pad plays on into the server that came back";
}

// The program's JACK audio ports on PipeWire's JACK side: the JACK take test again, under pw-jack.
TEST(PipeWireJack, ATakeHoldsWhatThePadPlayed) {
    REQUIRE_PIPEWIRE();
    EXPECT_EQ(
        failuresUnderPwJack("RecorderJackTest.ATakeHoldsWhatThePadPlayedForAsLongAsItRecorded", 1),
        "");
}

}  // namespace
