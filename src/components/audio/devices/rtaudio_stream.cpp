/*
 * Wraps one RtAudio stream in one direction. open checks that the API is chosen, quietly available
 * and built in, then picks a device by name or default and clamps the channel count. It opens
 * 32-bit float at the device's preferred rate and records the rate and period RtAudio settled on.
 * start and close follow open, and every failure goes through fail, which keeps the text and drops
 * the RtAudio object so isOpen turns false. rtAudioDeviceNames lists devices with a throwaway
 * RtAudio object under the same checks.
 */
#include "components/audio/devices/rtaudio_stream.h"

#include <rtaudio/RtAudio.h>
#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace oq {

namespace {

// Automatic and None have no RtAudio API of their own and map to the dummy one; open and
// rtAudioDeviceNames turn them away before calling this.
RtAudio::Api toRtAudio(AudioApi api) {
    switch (api) {
        case AudioApi::Jack:
            return RtAudio::UNIX_JACK;
        case AudioApi::Pulse:
            return RtAudio::LINUX_PULSE;
        case AudioApi::Alsa:
            return RtAudio::LINUX_ALSA;
        case AudioApi::Automatic:
        case AudioApi::None:
            break;
    }
    return RtAudio::RTAUDIO_DUMMY;
}

int channelsOf(const RtAudio::DeviceInfo& info, RtAudioStream::Direction direction) {
    return static_cast<int>(direction == RtAudioStream::Direction::Output ? info.outputChannels
                                                                          : info.inputChannels);
}

// The device with that name, or the default one for an empty name; -1 when there is none.
int findDevice(RtAudio& audio, RtAudioStream::Direction direction, const QString& name) {
    const unsigned int count = audio.getDeviceCount();
    if (name.isEmpty()) {
        const unsigned int preferred = direction == RtAudioStream::Direction::Output
                                           ? audio.getDefaultOutputDevice()
                                           : audio.getDefaultInputDevice();
        // A default device with no channels in this direction is passed over; with an empty name
        // the scan below then takes the first device that has any.
        if (preferred < count && channelsOf(audio.getDeviceInfo(preferred), direction) > 0) {
            return static_cast<int>(preferred);
        }
    }
    const std::string wanted = name.toStdString();
    for (unsigned int device = 0; device < count; ++device) {
        const RtAudio::DeviceInfo info = audio.getDeviceInfo(device);
        if (channelsOf(info, direction) > 0 && (name.isEmpty() || info.name == wanted)) {
            return static_cast<int>(device);
        }
    }
    return -1;
}

// The device's own rate: JACK offers only the server's, PulseAudio its sink's or source's.
unsigned int chooseRate(const RtAudio::DeviceInfo& info) {
    // With no preferred rate, 48000 is taken when listed or when no rates are listed at all, else
    // the last listed: rates {44100, 96000} give 96000.
    if (info.preferredSampleRate > 0) return info.preferredSampleRate;
    const auto& rates = info.sampleRates;
    if (std::find(rates.begin(), rates.end(), 48000u) != rates.end() || rates.empty()) return 48000;
    return rates.back();
}

}  // namespace

RtAudioStream::RtAudioStream(AudioApi api, QString deviceName, Direction direction, int channels,
                             int periodFrames)
    : api_(api),
      deviceName_(std::move(deviceName)),
      direction_(direction),
      channels_(channels),
      periodFrames_(periodFrames) {}

RtAudioStream::~RtAudioStream() {
    close();
}

// Resetting audio_ here makes isOpen false after any failure, so a later start returns false until
// open succeeds.
bool RtAudioStream::fail(const QString& reason) {
    error_ = reason;
    audio_.reset();
    running_ = false;
    return false;
}

bool RtAudioStream::open(Callback callback, void* user) {
    // Closing first lets open be called again on an open stream, and the old stream is dropped
    // before the new one is made.
    close();
    error_.clear();
    if (api_ == AudioApi::Automatic || api_ == AudioApi::None) {
        return fail(QCoreApplication::translate("oq::RtAudioStream", "no sound system chosen"));
    }
    // RtAudio would let libpulse or the ALSA plugins start a server; ask quietly first.
    if (const QString reason = audioApiUnavailableReason(api_); !reason.isEmpty()) {
        return fail(reason);
    }
    const bool output = direction_ == Direction::Output;
    try {
        audio_ = std::make_unique<RtAudio>(toRtAudio(api_));
        audio_->showWarnings(false);
        // RtAudio may settle on another API than the one asked for, so this compares the API it
        // reports.
        if (audio_->getCurrentApi() != toRtAudio(api_)) {
            return fail(QCoreApplication::translate("oq::RtAudioStream", "%1 is not built in")
                            .arg(audioApiText(api_)));
        }
        const int device = findDevice(*audio_, direction_, deviceName_);
        if (device < 0) {
            const QString what = output ? QCoreApplication::translate("oq::RtAudioStream", "output")
                                        : QCoreApplication::translate("oq::RtAudioStream", "input");
            return fail(
                deviceName_.isEmpty()
                    ? QCoreApplication::translate("oq::RtAudioStream", "%1 offers no %2 device")
                          .arg(audioApiText(api_), what)
                    : QCoreApplication::translate("oq::RtAudioStream", "no %1 device \"%2\"")
                          .arg(what, deviceName_));
        }
        const RtAudio::DeviceInfo info = audio_->getDeviceInfo(static_cast<unsigned int>(device));
        // Input takes fewer channels than asked: a mono input with channels_ 2 opens with 1.
        // Output insists on all of them.
        const int channels = std::min(channels_, channelsOf(info, direction_));
        if (channels < channels_ && output) {
            return fail(
                QCoreApplication::translate("oq::RtAudioStream", "\"%1\" is not a stereo device")
                    .arg(info.name.c_str()));
        }
        RtAudio::StreamParameters parameters;
        parameters.deviceId = static_cast<unsigned int>(device);
        parameters.nChannels = static_cast<unsigned int>(channels);
        RtAudio::StreamOptions options;
        // JACK names the client after the stream; PulseAudio shows it as the application.
        options.streamName = output ? "Orvelle Quindara Audio Out" : "Orvelle Quindara Audio In";
        // RtAudio may change the period it is given, so frames is passed by address and read back
        // into format_.
        unsigned int frames = static_cast<unsigned int>(periodFrames_);
        audio_->openStream(output ? &parameters : nullptr, output ? nullptr : &parameters,
                           RTAUDIO_FLOAT32, chooseRate(info), &frames, callback, user, &options);
        if (!audio_->isStreamOpen())
            return fail(
                QCoreApplication::translate("oq::RtAudioStream", "the stream did not open"));
        // The rate is read from the open stream rather than taken from chooseRate.
        format_.sampleRate = static_cast<int>(audio_->getStreamSampleRate());
        format_.periodFrames = static_cast<int>(frames);
        format_.channels = channels;
        return true;
    } catch (const RtAudioError& error) {
        return fail(QString::fromStdString(error.getMessage()));
    } catch (const std::exception& error) {
        return fail(QString::fromLocal8Bit(error.what()));
    }
}

bool RtAudioStream::start() {
    if (!audio_) return false;
    // Starting a running stream again succeeds without touching RtAudio.
    if (running_) return true;
    try {
        audio_->startStream();
        // Goes by RtAudio's own state rather than assuming startStream succeeded.
        running_ = audio_->isStreamRunning();
        if (!running_)
            return fail(
                QCoreApplication::translate("oq::RtAudioStream", "the stream did not start"));
        return true;
    } catch (const RtAudioError& error) {
        return fail(QString::fromStdString(error.getMessage()));
    }
}

void RtAudioStream::close() {
    // Nothing to do when open never succeeded or fail already dropped the object, so a second
    // close does nothing.
    if (!audio_) return;
    try {
        if (audio_->isStreamRunning()) audio_->abortStream();
        if (audio_->isStreamOpen()) audio_->closeStream();
    } catch (const RtAudioError&) {
        // A server that went away leaves nothing to close.
    }
    audio_.reset();
    running_ = false;
}

bool RtAudioStream::isRunning() const {
    // running_ alone would stay true after the server stops the stream, so RtAudio's own state is
    // asked as well.
    return running_ && audio_ && audio_->isStreamRunning();
}

QString RtAudioStream::description() const {
    return describeStream(api_, format_);
}

// Returns an empty list for Automatic, None, an unavailable API or one not built in; the order is
// RtAudio's device order.
QStringList rtAudioDeviceNames(AudioApi api, RtAudioStream::Direction direction) {
    QStringList names;
    if (api == AudioApi::Automatic || api == AudioApi::None) return names;
    if (!audioApiUnavailableReason(api).isEmpty()) return names;
    try {
        RtAudio audio(toRtAudio(api));
        audio.showWarnings(false);
        if (audio.getCurrentApi() != toRtAudio(api)) return names;
        const unsigned int count = audio.getDeviceCount();
        for (unsigned int device = 0; device < count; ++device) {
            const RtAudio::DeviceInfo info = audio.getDeviceInfo(device);
            if (channelsOf(info, direction) > 0) names << QString::fromStdString(info.name);
        }
    } catch (const RtAudioError&) {
        // A server that went away mid-way offers what was found so far.
    }
    return names;
}

}  // namespace oq
