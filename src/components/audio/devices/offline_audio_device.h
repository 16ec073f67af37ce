#pragma once

#include "components/audio/devices/audio_device.h"

#include <vector>

namespace oq {

// The test device: nothing runs by itself; the test pulls the output period by period and
// pushes recorded input, on its own thread, as a sound card's callback would.
class OfflineAudioDevice : public AudioOutputDevice, public AudioInputDevice {
  public:
    explicit OfflineAudioDevice(AudioStreamFormat format = {}) : format_(format) {}

    bool start(AudioRenderer& renderer) override {
        renderer_ = &renderer;
        return true;
    }
    bool start(AudioCaptureSink& sink) override {
        sink_ = &sink;
        return true;
    }
    void stop() override {
        renderer_ = nullptr;
        sink_ = nullptr;
    }
    bool isRunning() const override { return renderer_ || sink_; }
    AudioStreamFormat format() const override { return format_; }
    QString description() const override { return QStringLiteral("offline"); }
    QString errorText() const override { return QString(); }

    // Renders the next period (interleaved stereo) and returns it. The period stands for the
    // device's own clock, which starts at 0 and moves a period at a time; `io` may bring MIDI
    // In at frames and a MIDI Out writer, as JACK would.
    const std::vector<float>& pull(PeriodIo io = {}) {
        period_.assign(static_cast<std::size_t>(format_.periodFrames) * 2, 0.0f);
        io.startNs = clockNs_;
        clockNs_ += static_cast<std::int64_t>(format_.periodFrames) * 1'000'000'000 /
                    format_.sampleRate;
        if (renderer_) renderer_->process(period_.data(), format_.periodFrames, io);
        return period_;
    }
    // The steady-clock time the next period stands for.
    std::int64_t clockNs() const { return clockNs_; }
    void setClockNs(std::int64_t ns) { clockNs_ = ns; }
    // Renders `periods` periods and returns them one after another.
    std::vector<float> pull(int periods) {
        std::vector<float> all;
        all.reserve(static_cast<std::size_t>(periods) * format_.periodFrames * 2);
        for (int i = 0; i < periods; ++i) {
            const std::vector<float>& one = pull();
            all.insert(all.end(), one.begin(), one.end());
        }
        return all;
    }
    // Hands recorded frames to the capture sink.
    void push(const float* samples, int frames) {
        if (sink_) sink_->capture(samples, frames, format_.channels);
    }

  private:
    AudioStreamFormat format_;
    AudioRenderer* renderer_ = nullptr;
    AudioCaptureSink* sink_ = nullptr;
    std::vector<float> period_;
    std::int64_t clockNs_ = 0;
};

}  // namespace oq
