/*
 * Plays stereo float sound through a two-channel output RtAudioStream whose callback passes each
 * period's buffer, frame count and steady-clock time to the renderer given to start. open may run
 * first to learn the format; start opens when needed; stop closes and forgets the renderer.
 */
#include "components/audio/devices/rtaudio_output_device.h"

#include <rtaudio/RtAudio.h>

namespace oq {

RtAudioOutputDevice::RtAudioOutputDevice(AudioApi api, const QString& deviceName, int periodFrames)
    : stream_(api, deviceName, RtAudioStream::Direction::Output, 2, periodFrames) {}

RtAudioOutputDevice::~RtAudioOutputDevice() {
    stop();
}

bool RtAudioOutputDevice::open() {
    return stream_.open(&RtAudioOutputDevice::streamCallback, this);
}

bool RtAudioOutputDevice::start(AudioRenderer& renderer) {
    if (stream_.isRunning()) return false;
    if (!stream_.isOpen() && !open()) return false;
    // Set before the stream starts, so the first callback finds it.
    renderer_ = &renderer;
    return stream_.start();
}

void RtAudioOutputDevice::stop() {
    stream_.close();
    renderer_ = nullptr;
}

int RtAudioOutputDevice::streamCallback(void* output, void*, unsigned int frames, double,
                                        unsigned int, void* self) {
    auto& device = *static_cast<RtAudioOutputDevice*>(self);
    device.renderer_->process(static_cast<float*>(output), static_cast<int>(frames),
                              PeriodIo{steadyNowNs()});
    return 0;
}

}  // namespace oq
