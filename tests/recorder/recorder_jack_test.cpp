// A take recorded through the real JACK server: a pad plays a 1 kHz sine at -6 dBFS through the
// program's output, and the recorder's input listens to that output.
#include "components/audio/capture/wave_recorder.h"
#include "components/servers/jack_probe.h"
#include "recorder/recorder.h"
#include "recorder/recorder_subsystem.h"
#include "sine_pad.h"
#include "support/sound_servers.h"

#include <jack/jack.h>

#include <atomic>
#include <cmath>

namespace {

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

}  // namespace
