#pragma once

#include "components/audio/devices/audio_device.h"

#include <QString>
#include <QStringList>

namespace oq {

// The sound systems a stream can go through. Automatic takes the first that is there: JACK when
// its server runs, then PulseAudio when its server answers, then ALSA.
enum class AudioApi { Automatic, Jack, Pulse, Alsa, None };

// The settings text: "JACK", "PulseAudio", "ALSA", "None"; anything else is Automatic ("").
AudioApi audioApiFromText(const QString& text);
QString audioApiText(AudioApi api);

// Automatic becomes the API to use now; the others stay as they are.
AudioApi resolveAudioApi(AudioApi api);
// Why the API cannot be used now, or "" when its server is there. Asks without starting one.
QString audioApiUnavailableReason(AudioApi api);

// The device names an API offers, for the audio setup dialog; empty when it offers none.
QStringList audioOutputDeviceNames(AudioApi api);
QStringList audioInputDeviceNames(AudioApi api);

// "JACK 48 kHz 5.3 ms": the API, the rate and one period's latency.
QString describeStream(AudioApi api, const AudioStreamFormat& format);
// "PulseAudio 48 kHz 12.3 ms, no underruns": the latency the server reports for a running
// stream and the underruns it counted; a negative count is left out.
QString describeReportedStream(AudioApi api, int sampleRate, double latencyMs, int underruns);

}  // namespace oq
