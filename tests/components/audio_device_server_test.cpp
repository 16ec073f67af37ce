// Sound through real servers: the JACK dummy driver and a PulseAudio null sink, as the test
// scripts and CI start them. A pad plays a 1 kHz sine at -6 dBFS through the engine; a second
// stream records what came out and the level must arrive within 1 dB on each side. The pad is
// panned so that a swap of the sides shows.
#include "components/audio/audio_engine.h"
#include "components/audio/devices/audio_api.h"
#include "components/audio/devices/audio_device_settings.h"
#include "components/servers/jack_probe.h"
#include "components/servers/pulse_probe.h"
#include "components/settings/memory_settings_store.h"
#include "engine/note_slots.h"
#include "support/realtime_guard.h"
#include "support/sound_servers.h"
#include "support/wave_files.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kSineDb = -6.0206;  // amplitude 0.5
constexpr int kPan = -600;           // the right side 6 dB down

// Keeps what a stream recorded, up to a fixed length, without allocating on the audio thread.
struct Recording : AudioCaptureSink {
    std::vector<float> samples = std::vector<float>(48000 * 2 * 20);
    std::atomic<std::size_t> written{0};
    std::atomic<int> channels{1};

    void capture(const float* in, int frames, int inChannels) noexcept override {
        channels.store(inChannels, std::memory_order_relaxed);
        const std::size_t at = written.load(std::memory_order_relaxed);
        const std::size_t count =
            std::min(static_cast<std::size_t>(frames) * inChannels, samples.size() - at);
        std::copy(in, in + count, samples.begin() + static_cast<std::ptrdiff_t>(at));
        written.store(at + count, std::memory_order_release);
    }
    // Each channel's level in dB of full scale, read as a sine's peak, over the last `frames`
    // frames recorded; empty until that much has come in. The peak and not the mean: a busy
    // machine may drop a period, which would lower a mean.
    std::vector<double> levels(int frames) const {
        const std::size_t have = written.load(std::memory_order_acquire);
        const std::size_t n = static_cast<std::size_t>(channels.load());
        if (have < static_cast<std::size_t>(frames) * n) return {};
        const std::size_t start = (have / n - static_cast<std::size_t>(frames)) * n;
        std::vector<double> result(n);
        for (std::size_t c = 0; c < n; ++c) {
            float peak = 0.0f;
            for (int i = 0; i < frames; ++i)
                peak = std::max(peak, std::abs(samples[start + i * n + c]));
            result[c] = 20.0 * std::log10(peak);
        }
        return result;
    }
};

// Plays the sine on pad 60 through the engine's output on `api` and records it from the input
// device `source` of the same API. The servers' callbacks, ours inside them, neither allocate nor
// lock from the first period on.
void ExpectSineArrives(AudioApi api, const QString& source) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sine.wav");
    ASSERT_TRUE(writeTestWave(path, 48000, 1, 48000, [](long f, int) {
        return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 1000.0 * f / 48000));
    }));

    const RealtimeCheck check;
    MemorySettingsStore settings;
    settings.setValue("Audio", "Api", audioApiText(api));
    AudioEngine engine(settings);
    QSignalSpy notices(&engine, &AudioEngine::statusNotice);
    ASSERT_TRUE(engine.start()) << notices.value(0).value(0).toString().toStdString();
    const AudioStreamFormat format = engine.outputDevice()->format();
    EXPECT_EQ(engine.mixer().deviceRate(), format.sampleRate);
    EXPECT_TRUE(engine.outputDescription().startsWith(
        QStringLiteral("%1 %2 kHz").arg(audioApiText(api)).arg(format.sampleRate / 1000.0)))
        << engine.outputDescription();
    MixerWaveChannel& pad = engine.channels().channel(60);
    ASSERT_TRUE(pad.setFileName(path)) << pad.lastError().toStdString();
    pad.setLooping(true);
    pad.setPan(kPan);
    ASSERT_TRUE(pad.start());

    Recording recording;  // outlives the stream that writes it
    AudioDeviceSettings choice;
    choice.api = api;
    choice.inputDevice = source;
    QString failure;
    const std::unique_ptr<AudioInputDevice> input = openInputDevice(choice, 2, 48000, failure);
    ASSERT_TRUE(input && input->start(recording)) << failure << (input ? input->errorText() : "");
    // Until the last half second holds the pad at its level: the stream's first periods and
    // what the sink still played of an earlier stream come before it.
    std::vector<double> levels;
    const auto atLevel = [&] {
        levels = recording.levels(input->format().sampleRate / 2);
        return levels.size() == 2 && std::abs(levels[0] - kSineDb) < 1.0 &&
               std::abs(levels[1] - kSineDb - kPan / 100.0) < 1.0;
    };
    static_cast<void>(QTest::qWaitFor(atLevel, 15000));
    ASSERT_EQ(levels.size(), 2u) << "nothing arrived on the recording stream";
    EXPECT_NEAR(levels[0], kSineDb, 1.0);
    EXPECT_NEAR(levels[1], kSineDb + kPan / 100.0, 1.0);
    EXPECT_GT(check.sections(), 0) << "the callbacks ran in real-time sections";
    EXPECT_EQ(check.report(), "");
}

}  // namespace

TEST(AudioDeviceServers, PadPlaysThroughJackAtTheServersRateAndArrivesAtItsLevel) {
    REQUIRE_SOUND_SERVER(jackServerRunning(), "JACK");
    // Recording from the program's own client connects its sound ports to the recording ones.
    ExpectSineArrives(AudioApi::Jack, "Orvelle Quindara");
}

// Our own PulseAudio streams, both ways.
TEST(AudioDeviceServers, PadPlaysIntoThePulseNullSinkAndItsMonitorRecordsIt) {
    REQUIRE_SOUND_SERVER(pulseServerAnswers(), "PulseAudio");
    // PulseAudio lists the sink's monitor source by its description.
    const QStringList sources = audioInputDeviceNames(AudioApi::Pulse);
    const QStringList monitors = sources.filter("Monitor", Qt::CaseInsensitive);
    ASSERT_FALSE(monitors.isEmpty()) << sources.join(", ").toStdString();
    ExpectSineArrives(AudioApi::Pulse, monitors.last());
}
