// Our PulseAudio streams through the private server the test scripts start: the null sink
// "oq_null_sink" (with a silent stream always playing into it) and its monitor.
#include "base/pads.h"
#include "components/audio/audio_engine.h"
#include "components/audio/devices/pulse_input_device.h"
#include "components/audio/devices/pulse_output_device.h"
#include "components/servers/pulse_probe.h"
#include "components/settings/memory_settings_store.h"
#include "support/realtime_guard.h"
#include "support/sound_servers.h"
#include "support/wave_files.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Silence, and once asked to, a stall far longer than the stream's two periods.
struct StallingRenderer : AudioRenderer {
    std::atomic<bool> stall{false};
    std::atomic<long> rendered{0};
    void render(float* stereo, int frames) noexcept override {
        std::fill(stereo, stereo + 2 * frames, 0.0f);
        rendered += frames;
        if (stall.exchange(false)) std::this_thread::sleep_for(150ms);
    }
};

// The longest run of silent frames after the first sound: a gap in what the sink played.
struct GapMeter : AudioCaptureSink {
    std::atomic<bool> heard{false};
    std::atomic<long> frames{0};
    std::atomic<long> longestGap{0};
    long gap = 0;
    void capture(const float* samples, int count, int channels) noexcept override {
        for (int f = 0; f < count; ++f) {
            bool silent = true;
            for (int c = 0; c < channels; ++c)
                silent &= std::abs(samples[f * channels + c]) < 1e-4f;
            if (!silent) heard = true;
            gap = silent && heard ? gap + 1 : 0;
            if (gap > longestGap) longestGap = gap;
        }
        if (heard) frames += count;
    }
};

}  // namespace

TEST(PulseDevices, LatencyTheServerReportsFollowsThePeriodAndUnderrunsAreCounted) {
    REQUIRE_SOUND_SERVER(pulseServerAnswers(), "PulseAudio");
    double latency[2] = {};
    for (int i : {0, 1}) {
        StallingRenderer silence;
        PulseOutputDevice device(QString(), i == 0 ? 256 : 2048);
        ASSERT_TRUE(device.start(silence)) << device.errorText();
        const int rate = device.format().sampleRate;
        ASSERT_TRUE(QTest::qWaitFor([&] { return silence.rendered > rate / 2; }, 5000));
        latency[i] = device.reportedLatencyMs();
        const int underruns = device.underrunCount();
        silence.stall = true;
        std::this_thread::sleep_for(500ms);
        EXPECT_GT(device.underrunCount(), underruns);
        EXPECT_TRUE(device.description().contains("underrun")) << device.description();
    }
    EXPECT_GT(latency[0], 0.0);
    EXPECT_LE(latency[0], 25.0);
    EXPECT_GT(latency[1], 2 * latency[0]);
}

// Whatever our side drops or writes twice shows as a gap or an underrun. At 1024 frames, since a
// busy machine (this one, or CI running other tests beside) delays a 256-frame stream now and
// then; bench/run counts the underruns of a minute at 256 frames.
TEST(PulseDevices, SixteenLoopedPadsPlayIntoTheSinkWithoutAGap) {
    REQUIRE_SOUND_SERVER(pulseServerAnswers(), "PulseAudio");
    QTemporaryDir dir;
    MemorySettingsStore settings;
    settings.setValue("Audio", "Api", "PulseAudio");
    settings.setValue("Audio", "PeriodFrames", "1024");
    const RealtimeCheck check;  // both streams' callbacks, for ten seconds of sixteen pads
    AudioEngine engine(settings);
    ASSERT_TRUE(engine.start());
    for (int pad = kFirstPad; pad <= kLastPad; ++pad) {
        const QString path = dir.filePath(QStringLiteral("%1.wav").arg(pad));
        const double hertz = 100.0 + 37.0 * (pad - kFirstPad);
        ASSERT_TRUE(writeTestWave(path, 44100, 1, 44100, [&](long f, int) {
            return static_cast<float>(0.05 * std::sin(2 * std::numbers::pi * hertz * f / 44100));
        }));
        MixerWaveChannel& channel = engine.channels().channel(pad);
        ASSERT_TRUE(channel.setFileName(path)) << channel.lastError();
        channel.setLooping(true);
        ASSERT_TRUE(channel.start());
    }
    GapMeter monitor;
    PulseInputDevice input(QStringLiteral("oq_null_sink.monitor"), 2);
    ASSERT_TRUE(input.start(monitor)) << input.errorText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.heard.load(); }, 5000));
    std::this_thread::sleep_for(10s);
    input.stop();
    EXPECT_GE(monitor.frames, 10 * input.format().sampleRate);
    EXPECT_LT(monitor.longestGap, input.format().sampleRate / 1000) << "a gap in the sound";
    EXPECT_EQ(engine.outputDevice()->underrunCount(), 0);
    EXPECT_TRUE(engine.outputDescription().endsWith("no underruns")) << engine.outputDescription();
    EXPECT_EQ(check.report(), "");
}
