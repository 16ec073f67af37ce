#pragma once

#include "components/audio/devices/pulse_stream.h"

namespace oq {

// Stereo float playback through PulseAudio's (or PipeWire's pulse server's) asynchronous API at
// the sink's own rate: about two periods queued, a period rendered whenever the server asks, so
// that a pad is heard within a few milliseconds of its trigger.
class PulseOutputDevice : public AudioOutputDevice {
  public:
    explicit PulseOutputDevice(const QString& deviceName, int periodFrames = 256);
    ~PulseOutputDevice() override;

    // Finds the sink without starting a stream, so the mixer can learn the rate first.
    bool open();
    // Opens when open() was not called, then renders whatever the server asks for.
    bool start(AudioRenderer& renderer) override;
    void stop() override;
    bool isRunning() const override { return stream_.isRunning(); }
    AudioStreamFormat format() const override { return stream_.format(); }
    QString description() const override { return stream_.description(); }
    QString errorText() const override { return stream_.errorText(); }
    double reportedLatencyMs() const override { return stream_.reportedLatencyMs(); }
    int underrunCount() const override { return stream_.xrunCount(); }

  private:
    static void write(pa_stream* stream, std::size_t bytes, void* self);

    PulseStream stream_;
    int periodFrames_;
    AudioRenderer* renderer_ = nullptr;
    // The steady-clock time the next period stands for (the server's thread only).
    std::int64_t nextPeriodNs_ = 0;
};

}  // namespace oq
