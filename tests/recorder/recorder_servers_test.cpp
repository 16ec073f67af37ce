// Takes recorded through the real servers: a pad plays a 1 kHz sine at -6 dBFS through the
// program's output, and the recorder's input listens to that output. Through JACK; and on
// PipeWire, as Debian's desktop runs it, through a pulse server of the test's own so that it can
// restart as a desktop session restarting it would, recording the null sink's monitor before and
// after the restart.
#include "components/audio/capture/wave_recorder.h"
#include "components/servers/jack_probe.h"
#include "recorder/recorder.h"
#include "recorder/recorder_subsystem.h"
#include "support/program_fixture.h"
#include "support/sound_servers.h"

#include <QProcess>

#include <jack/jack.h>

#include <atomic>
#include <cmath>
#include <numbers>

namespace {

// The whole program over a real sound server, with pad 60 looping a 1 kHz sine at -6 dBFS.
struct SinePadTest : ProgramTest {
    QTemporaryDir sineFolder;

    // The program on `api`, its recorder listening to `input`, and the sine playing.
    void playSine(const QString& api, const QString& input) {
        const QString sine = sineFolder.filePath("sine.wav");
        ASSERT_TRUE(writeTestWave(sine, 48000, 1, 48000, [](long f, int) {
            return float(0.5 * std::sin(2 * std::numbers::pi * 1000.0 * f / 48000));
        }));
        settings->setValue("Audio", "Api", api);
        settings->setValue("Audio", "InputDevice", input);
        audio = std::make_unique<AudioEngine>(*settings);
        storeDevices(0, 0);
        build();
        program->start();
        MixerWaveChannel& pad = program->backends().audio->channels().channel(60);
        ASSERT_TRUE(pad.setFileName(sine));
        pad.setLooping(true);
        ASSERT_TRUE(pad.start());
    }
};

using RecorderJackTest = SinePadTest;

TEST_F(RecorderJackTest, ATakeHoldsWhatThePadPlayedForAsLongAsItRecorded) {
    REQUIRE_SOUND_SERVER(jackServerRunning(), "JACK");
    ASSERT_NO_FATAL_FAILURE(playSine("JACK", "Orvelle Quindara"));

    // The server's own count of the frames it ran while the take recorded: on a busy machine its
    // dummy driver may run behind the wall clock, and its frame-time estimate can be thrown off
    // for a while after another test held the server up.
    jack_client_t* clock = jack_client_open("oq-take-clock", JackNoStartServer, nullptr);
    ASSERT_TRUE(clock);
    static std::atomic<jack_nframes_t> framesRun{0};
    framesRun = 0;
    jack_set_process_callback(
        clock, [](jack_nframes_t frames, void*) { return framesRun += frames, 0; }, nullptr);
    ASSERT_EQ(jack_activate(clock), 0);
    Recorder& recorder = program->recorder().recorder();
    recorder.record();
    ASSERT_TRUE(program->context().Recording);
    const jack_nframes_t started = framesRun;
    // A second and a half of the server's frames, however long a busy machine makes that.
    const jack_nframes_t wanted = jack_get_sample_rate(clock) * 3 / 2;
    EXPECT_TRUE(QTest::qWaitFor([&] { return framesRun - started >= wanted; }, 20000));
    recorder.stop();
    const double seconds = (framesRun - started) / double(jack_get_sample_rate(clock));
    jack_client_close(clock);

    const ReadWave take = readTestWave(recorder.CurrentTakeFile());
    ASSERT_EQ(take.channels, 2);
    ASSERT_EQ(take.rate, 44100);
    // Short by no more than the stream's start, while its ports are connected, and nothing lost.
    EXPECT_LE(take.frames() / 44100.0, seconds + 0.01);  // the resampler rounds
    EXPECT_GE(take.frames() / 44100.0, seconds - 0.1);
    EXPECT_EQ(recorder.waveIn()->lostFrames(), 0);
    // Past the first half second (the connections are made one port at a time): the sine's
    // level and its frequency, counted by rising zero crossings.
    const long from = 22050, to = take.frames() - 441;
    ASSERT_GT(to - from, 22050);
    double sum = 0;
    int crossings = 0;
    for (long f = from; f < to; ++f) {
        const float now = take.samples[std::size_t(f * 2)];
        sum += double(now) * now;
        crossings += take.samples[std::size_t((f - 1) * 2)] < 0 && now >= 0;
    }
    EXPECT_NEAR(10 * std::log10(2 * sum / double(to - from)), -6.02, 1.0);
    EXPECT_NEAR(crossings * 44100.0 / double(to - from), 1000.0, 10.0);
}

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
