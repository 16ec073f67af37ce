#pragma once

#include "components/audio/devices/pulse_stream.h"

#include <vector>

namespace oq {

// Mono or stereo float recording through PulseAudio's asynchronous API at the source's own rate,
// handed over a period at a time. A monitor source records what its sink plays.
class PulseInputDevice : public AudioInputDevice {
  public:
    PulseInputDevice(const QString& deviceName, int channels, int periodFrames = 256);
    ~PulseInputDevice() override;

    bool open();
    bool start(AudioCaptureSink& sink) override;
    void stop() override;
    bool isRunning() const override { return stream_.isRunning(); }
    AudioStreamFormat format() const override { return stream_.format(); }
    QString description() const override { return stream_.description(); }
    QString errorText() const override { return stream_.errorText(); }

    // How old the frames are that the sink is being handed now, as the server reports.
    double reportedLatencyMs() const { return stream_.reportedLatencyMs(); }
    // Times the server had to drop recorded frames because they were not read in time.
    int overflowCount() const { return stream_.xrunCount(); }

  private:
    static void read(pa_stream* stream, std::size_t bytes, void* self);

    PulseStream stream_;
    AudioCaptureSink* sink_ = nullptr;
    std::vector<float> silence_;  // stands in for a gap in the recording
};

}  // namespace oq
