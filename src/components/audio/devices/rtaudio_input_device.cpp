/*
 * Records through an RtAudioStream in the Input direction. open() registers streamCallback and
 * reads back the channel count the device granted, and start() opens when needed and keeps the
 * sink. The callback hands each buffer of interleaved floats to that sink and counts buffers
 * flagged as overflowed.
 */
#include "components/audio/devices/rtaudio_input_device.h"

#include <rtaudio/RtAudio.h>

#include <algorithm>

namespace oq {

RtAudioInputDevice::RtAudioInputDevice(AudioApi api, const QString& deviceName, int channels,
                                       int periodFrames)
    : stream_(api, deviceName, RtAudioStream::Direction::Input, std::clamp(channels, 1, 2),
              periodFrames) {}

RtAudioInputDevice::~RtAudioInputDevice() {
    stop();
}

bool RtAudioInputDevice::open() {
    if (!stream_.open(&RtAudioInputDevice::streamCallback, this)) return false;
    // The count is cached so the callback reads a plain int; a mono device gives 1 even when 2
    // were asked for.
    channels_ = stream_.format().channels;
    return true;
}

bool RtAudioInputDevice::start(AudioCaptureSink& sink) {
    if (stream_.isRunning()) return false;
    if (!stream_.isOpen() && !open()) return false;
    sink_ = &sink;
    return stream_.start();
}

void RtAudioInputDevice::stop() {
    stream_.close();
    sink_ = nullptr;
}

int RtAudioInputDevice::streamCallback(void*, void* input, unsigned int frames, double,
                                       unsigned int status, void* self) {
    auto& device = *static_cast<RtAudioInputDevice*>(self);
    // Adds one per flagged buffer, however many frames were lost.
    if (status & RTAUDIO_INPUT_OVERFLOW) device.overflows_.fetch_add(1, std::memory_order_relaxed);
    device.sink_->capture(static_cast<const float*>(input), static_cast<int>(frames),
                          device.channels_);
    // Returning 0 tells RtAudio to keep the stream running.
    return 0;
}

}  // namespace oq
