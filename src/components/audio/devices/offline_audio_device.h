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

    // Renders the next period (interleaved stereo) and returns it. The device keeps a clock of
    // its own that moves a period with each pull; `io` may bring MIDI In at frames and a MIDI
    // Out writer, as JACK would.
    const std::vector<float>& pull(PeriodIo io = {}) {
        period_.assign(static_cast<std::size_t>(format_.periodFrames) * 2, 0.0f);
        clockNs_ += periodNs();
        io.startNs = clockNs_;
        if (renderer_) renderer_->process(period_.data(), format_.periodFrames, io);
        return period_;
    }
    // Now, on the device's clock: the start of the period pulled last (0 before the first). An
    // event stamped now is played in the next period pulled, from its first frame.
    std::int64_t clockNs() const override { return clockNs_; }
    std::int64_t periodNs() const {
        return static_cast<std::int64_t>(format_.periodFrames) * 1'000'000'000 / format_.sampleRate;
    }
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
