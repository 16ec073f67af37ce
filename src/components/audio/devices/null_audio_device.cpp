/*
 * Builds the null output and input devices on a PeriodClock, which calls them once per period on
 * its own thread. Each device makes its one period-sized buffer in the constructor, so the
 * periodic calls allocate nothing.
 */
#include "components/audio/devices/null_audio_device.h"

#include <algorithm>

namespace oq {

namespace {

AudioStreamFormat bounded(AudioStreamFormat format, int channels) {
    // The rate is at least 1000 Hz and the period 16..65536 frames, so the clock always gets
    // positive values. The caller sets the channels: 2 for output, and 1 or 2 for input.
    format.sampleRate = std::max(format.sampleRate, 1000);
    format.periodFrames = std::clamp(format.periodFrames, 16, 65536);
    format.channels = channels;
    return format;
}

std::size_t samples(const AudioStreamFormat& format) {
    return static_cast<std::size_t>(format.periodFrames) *
           static_cast<std::size_t>(format.channels);
}

}  // namespace

NullOutputDevice::NullOutputDevice(AudioStreamFormat format)
    : format_(bounded(format, 2)), period_(samples(format_)) {}

bool NullOutputDevice::start(AudioRenderer& renderer) {
    return clock_.start(format_.sampleRate, format_.periodFrames, [this, &renderer] {
        renderer.process(period_.data(), format_.periodFrames, PeriodIo{steadyNowNs()});
    });
}

NullInputDevice::NullInputDevice(AudioStreamFormat format)
    : format_(bounded(format, std::clamp(format.channels, 1, 2))), silence_(samples(format_)) {}

bool NullInputDevice::start(AudioCaptureSink& sink) {
    return clock_.start(format_.sampleRate, format_.periodFrames, [this, &sink] {
        sink.capture(silence_.data(), format_.periodFrames, format_.channels);
    });
}

}  // namespace oq
