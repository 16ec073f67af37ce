/*
 * Records through a PulseStream in the Input direction and hands everything the server has ready
 * to the AudioCaptureSink given to start(). read runs on the loop's thread, peeking and dropping
 * fragments until none remain. stop() closes the stream, which unregisters read, before it clears
 * the sink.
 */
#include "components/audio/devices/pulse_input_device.h"

#include <pulse/stream.h>

#include <algorithm>

namespace oq {

PulseInputDevice::PulseInputDevice(const QString& deviceName, int channels, int periodFrames)
    : stream_(deviceName, PulseDirection::Input, std::clamp(channels, 1, 2), periodFrames) {}

PulseInputDevice::~PulseInputDevice() {
    stop();
}

bool PulseInputDevice::open() {
    return stream_.open();
}

bool PulseInputDevice::start(AudioCaptureSink& sink) {
    if (stream_.isRunning()) return false;
    if (!stream_.isOpen() && !open()) return false;
    sink_ = &sink;
    // This is sized from the period asked for, not yet the granted one: 256 frames give 512
    // floats, room for 256 stereo or 512 mono frames.
    silence_.assign(static_cast<std::size_t>(stream_.format().periodFrames) * 2, 0.0f);
    return stream_.start(&PulseInputDevice::read, this);
}

void PulseInputDevice::stop() {
    stream_.close();
    sink_ = nullptr;
}

void PulseInputDevice::read(pa_stream* stream, std::size_t, void* self) {
    auto& device = *static_cast<PulseInputDevice*>(self);
    const int channels = device.stream_.format().channels;
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(channels);
    const void* data = nullptr;
    std::size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 &&
           bytes > 0) {
        // The latency is refreshed before each fragment so the reported figure matches the frames
        // being handed over.
        device.stream_.refreshLatency(stream);
        if (data != nullptr) {
            device.sink_->capture(static_cast<const float*>(data),
                                  static_cast<int>(bytes / frameBytes), channels);
        } else {
            // A gap the server reports keeps its length, so the take stays in time.
            const std::size_t room = device.silence_.size() / static_cast<std::size_t>(channels);
            // For example, a 1000-frame stereo gap with room for 256 frames goes out as 256, 256,
            // 256 and 232.
            for (std::size_t left = bytes / frameBytes; left > 0;) {
                const std::size_t frames = std::min(left, room);
                device.sink_->capture(device.silence_.data(), static_cast<int>(frames), channels);
                left -= frames;
            }
        }
        // Every peek needs a drop, gaps included, or the next peek returns the same fragment.
        pa_stream_drop(stream);
    }
}

}  // namespace oq
