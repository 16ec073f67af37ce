#include "components/audio/capture/capture_sink.h"
#include "components/audio/capture/resampler.h"
#include "support/capture_signals.h"
#include "support/realtime_guard.h"

#include <cmath>

namespace {

TEST(CaptureSink, QueueKeepsTheOldestFramesAndCountsTheRestAsLost) {
    CaptureSink sink;
    sink.configure(44100, 44100, 2);
    const std::int64_t pushed = 10 * 44100;  // twice what the queue holds
    std::vector<float> ramp(static_cast<std::size_t>(pushed) * 2);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i % 30000) / 30000.0f;
    for (std::int64_t at = 0; at < pushed; at += 256)
        sink.capture(ramp.data() + at * 2, int(std::min<std::int64_t>(256, pushed - at)), 2);

    const std::int64_t lost = pushed - std::int64_t(CaptureSink::kRingSamples / 2);
    EXPECT_EQ(sink.lostFrames(), lost);
    std::vector<float> drained(CaptureSink::kRingSamples + 2);
    ASSERT_EQ(sink.queue().read(drained.data(), drained.size(), 2), CaptureSink::kRingSamples);
    EXPECT_TRUE(
        std::equal(ramp.begin(), ramp.begin() + CaptureSink::kRingSamples, drained.begin()));

    // Room again: nothing more is lost, and a new take starts its count afresh.
    sink.capture(ramp.data(), 256, 2);
    EXPECT_EQ(sink.lostFrames(), lost);
    sink.configure(44100, 44100, 2);
    EXPECT_EQ(sink.lostFrames(), 0);
    EXPECT_EQ(sink.queue().available(), 0u);
}

// The device's period into the sink: channels converted, resampled, queued until the queue
// overflows, the oscilloscope fed; nothing allocated, freed or locked on the way.
TEST(CaptureSink, TheDevicesPeriodNeitherAllocatesNorLocks) {
    const struct {
        int deviceRate, takeRate, takeChannels, deviceChannels, periodFrames;
    } cases[] = {{44100, 44100, 2, 2, 256}, {48000, 22050, 1, 2, 1500}, {96000, 44100, 2, 1, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.takeRate);
        CaptureSink sink;
        sink.configure(c.deviceRate, c.takeRate, c.takeChannels);
        OfflineAudioDevice device(
            AudioStreamFormat{c.deviceRate, c.periodFrames, c.deviceChannels});
        ASSERT_TRUE(device.start(sink));
        const std::vector<float> sine(sineWave(440, c.deviceRate, c.periodFrames,
                                               std::vector<float>(c.deviceChannels, 0.5f)));
        const RealtimeCheck check;
        for (long pushed = 0; sink.lostFrames() == 0 && pushed < 30 * c.deviceRate;
             pushed += c.periodFrames) {
            const RealtimeSection section;
            device.push(sine.data(), c.periodFrames);
        }
        EXPECT_GT(sink.lostFrames(), 0) << "the queue ran full";
        EXPECT_EQ(check.report(), "");
    }
}

// Runs a mono signal through in periods of 512 frames, the filter's tail included.
std::vector<float> convert(Resampler& resampler, const std::vector<float>& in) {
    constexpr int kPeriod = 512;
    std::vector<float> out;
    std::vector<float> scratch(std::size_t(resampler.maxOutputFrames(kPeriod)));
    auto feed = [&](const float* from, int frames) {
        const int n =
            resampler.process(from, frames, scratch.data(), resampler.maxOutputFrames(frames));
        out.insert(out.end(), scratch.begin(), scratch.begin() + n);
    };
    for (std::size_t at = 0; at < in.size(); at += kPeriod)
        feed(in.data() + at, int(std::min<std::size_t>(kPeriod, in.size() - at)));
    const std::vector<float> silence(kPeriod, 0.0f);
    for (int left = resampler.tailFrames(); left > 0; left -= kPeriod)
        feed(silence.data(), std::min(left, kPeriod));
    return out;
}

TEST(Resampler, ShutsOutWhatLiesAboveTheNewNyquistFrequency) {
    // 7 kHz would fold back to 4025 Hz at 11025 Hz; 17 kHz must still pass at 44100 Hz.
    const struct {
        int rate;
        double hertz;
        double level;
    } cases[] = {{11025, 7000, 0.0}, {44100, 17000, 0.5}};
    for (const auto& [rate, hertz, level] : cases) {
        Resampler resampler;
        resampler.configure(48000, rate, 1);
        const ReadWave out{rate, 1, convert(resampler, sineWave(hertz, 48000, 48000, {0.5f}))};
        // The sudden start and end splash over every frequency; look between them.
        EXPECT_LT(deviation(out, 0, level, hertz, 1000, out.frames() - 1000), 1e-4) << rate;
    }
}

}  // namespace
