/*
 * Reads the Audio settings group into AudioDeviceSettings and turns those settings into an opened
 * output or input device. Both openers first resolve Automatic to a concrete API, then build that
 * API's device and call its open(). The opened helper returns the device through its interface. On
 * failure it copies the device's error text into the caller's failure string and returns null. The
 * None API skips opening and returns a null device, which has no open step that could fail.
 */
#include "components/audio/devices/audio_device_settings.h"

#include "base/text_values.h"
#include "components/audio/devices/jack_output_device.h"
#include "components/audio/devices/null_audio_device.h"
#include "components/audio/devices/pulse_input_device.h"
#include "components/audio/devices/pulse_output_device.h"
#include "components/audio/devices/rtaudio_input_device.h"
#include "components/audio/devices/rtaudio_output_device.h"

#include <algorithm>

namespace oq {

AudioDeviceSettings AudioDeviceSettings::read(const SettingsStore& store) {
    AudioDeviceSettings settings;
    settings.api = audioApiFromText(store.value(kAudioSettingsGroup, QStringLiteral("Api")));
    settings.outputDevice = store.value(kAudioSettingsGroup, QStringLiteral("OutputDevice"));
    settings.inputDevice = store.value(kAudioSettingsGroup, QStringLiteral("InputDevice"));
    const int frames = lenientNumber(
        store.value(kAudioSettingsGroup, QStringLiteral("PeriodFrames"), QStringLiteral("256")));
    // A result of zero or less gives 256. Other values are held to 16..8192, so 10 becomes 16 and
    // 20000 becomes 8192.
    settings.periodFrames = frames > 0 ? std::clamp(frames, 16, 8192) : 256;
    return settings;
}

namespace {

// The device, opened; null with the reason in `failure` when it cannot be.
template <typename Interface, typename Device>
std::unique_ptr<Interface> opened(std::unique_ptr<Device> device, QString& failure) {
    // The unique_ptr<Device> converts to unique_ptr<Interface> on return. When open fails, the
    // error text is read first and the device is then destroyed as the pointer leaves scope.
    if (device->open()) return device;
    failure = device->errorText();
    return nullptr;
}

}  // namespace

// PulseAudio goes through our own backend (RtAudio's keeps some 130 ms queued), JACK through the
// program's one JACK client (which MIDI In and Out share, so notes are answered at their frame),
// ALSA through RtAudio.
std::unique_ptr<AudioOutputDevice> openOutputDevice(const AudioDeviceSettings& settings,
                                                    QString& failure) {
    const AudioApi api = resolveAudioApi(settings.api);
    if (api == AudioApi::None) {
        // The null output always runs stereo at 48000 Hz, with the chosen period.
        return std::make_unique<NullOutputDevice>(
            AudioStreamFormat{48000, settings.periodFrames, 2});
    }
    if (api == AudioApi::Pulse) {
        return opened<AudioOutputDevice>(
            std::make_unique<PulseOutputDevice>(settings.outputDevice, settings.periodFrames),
            failure);
    }
    if (api == AudioApi::Jack) {
        return opened<AudioOutputDevice>(std::make_unique<JackOutputDevice>(settings.outputDevice),
                                         failure);
    }
    // After the None, Pulse and JACK checks, only ALSA is left, and it goes through RtAudio.
    return opened<AudioOutputDevice>(
        std::make_unique<RtAudioOutputDevice>(api, settings.outputDevice, settings.periodFrames),
        failure);
}

std::unique_ptr<AudioInputDevice> openInputDevice(const AudioDeviceSettings& settings, int channels,
                                                  int nullRate, QString& failure) {
    const AudioApi api = resolveAudioApi(settings.api);
    if (api == AudioApi::None) {
        // The null input takes the caller's rate and channel count instead of fixed values.
        return std::make_unique<NullInputDevice>(
            AudioStreamFormat{nullRate, settings.periodFrames, channels});
    }
    if (api == AudioApi::Pulse) {
        return opened<AudioInputDevice>(std::make_unique<PulseInputDevice>(
                                            settings.inputDevice, channels, settings.periodFrames),
                                        failure);
    }
    // Recording has no JACK branch, so a resolved JACK API is handed to RtAudio here just as ALSA
    // is.
    return opened<AudioInputDevice>(std::make_unique<RtAudioInputDevice>(
                                        api, settings.inputDevice, channels, settings.periodFrames),
                                    failure);
}

}  // namespace oq
