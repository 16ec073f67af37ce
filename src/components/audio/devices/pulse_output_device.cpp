#include "components/audio/devices/pulse_output_device.h"

#include <pulse/stream.h>

#include <algorithm>

namespace oq {

namespace {
constexpr std::size_t kFrameBytes = 2 * sizeof(float);
}

PulseOutputDevice::PulseOutputDevice(const QString& deviceName, int periodFrames)
    : stream_(deviceName, PulseDirection::Output, 2, periodFrames), periodFrames_(periodFrames) {}

PulseOutputDevice::~PulseOutputDevice() {
    stop();
}

bool PulseOutputDevice::open() {
    return stream_.open();
}

bool PulseOutputDevice::start(AudioRenderer& renderer) {
    if (stream_.isRunning()) return false;
    renderer_ = &renderer;
    nextPeriodNs_ = steadyNowNs();
    return stream_.start(&PulseOutputDevice::write, this);
}

void PulseOutputDevice::stop() {
    stream_.close();
    renderer_ = nullptr;
}

// The mixer renders straight into the server's shared memory, a period at most at a time, so
// fades and peaks keep the lengths they were made for.
void PulseOutputDevice::write(pa_stream* stream, std::size_t bytes, void* self) {
    auto& device = *static_cast<PulseOutputDevice*>(self);
    std::size_t frames = bytes / kFrameBytes;
    while (frames > 0) {
        void* data = nullptr;
        std::size_t size = frames * kFrameBytes;
        if (pa_stream_begin_write(stream, &data, &size) != 0 || data == nullptr) return;
        const std::size_t granted = std::min(frames, size / kFrameBytes);
        if (granted == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        auto* out = static_cast<float*>(data);
        for (std::size_t done = 0; done < granted;) {
            const int chunk =
                static_cast<int>(std::min<std::size_t>(granted - done, device.periodFrames_));
            // A server that asks for several periods at once (filling its buffer at the start)
            // gets them as consecutive periods of the clock.
            const PeriodIo io{device.nextPeriodNs_};
            device.renderer_->process(out + 2 * done, chunk, io);
            device.nextPeriodNs_ =
                std::max(io.startNs + static_cast<std::int64_t>(chunk) * 1'000'000'000 /
                                          std::max(1, device.stream_.format().sampleRate),
                         steadyNowNs());
            done += static_cast<std::size_t>(chunk);
        }
        pa_stream_write(stream, data, granted * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        frames -= granted;
    }
    // How long the last frame just rendered will take to be heard: what a trigger waits.
    device.stream_.refreshLatency(stream);
}

}  // namespace oq
