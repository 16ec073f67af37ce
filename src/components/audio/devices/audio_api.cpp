/*
 * Maps the sound-system choice to and from its settings text, and resolves Automatic by asking the
 * JACK and PulseAudio servers. It also lists devices and builds the status-bar text for a system.
 * PulseAudio device lists come from the program's own PulseAudio code and the other lists from
 * RtAudio. The servers are asked again on each call, so the results follow servers that start or
 * stop.
 */
#include "components/audio/devices/audio_api.h"

#include "components/audio/devices/pulse_context.h"
#include "components/audio/devices/rtaudio_stream.h"
#include "components/servers/jack_probe.h"
#include "components/servers/pulse_probe.h"

#include <QCoreApplication>

#include <algorithm>

namespace oq {

AudioApi audioApiFromText(const QString& text) {
    const QString name = text.trimmed();
    if (name.compare(QLatin1String("JACK"), Qt::CaseInsensitive) == 0) return AudioApi::Jack;
    if (name.compare(QLatin1String("PulseAudio"), Qt::CaseInsensitive) == 0) {
        return AudioApi::Pulse;
    }
    if (name.compare(QLatin1String("ALSA"), Qt::CaseInsensitive) == 0) return AudioApi::Alsa;
    if (name.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) return AudioApi::None;
    // Unknown or empty text falls back to Automatic. The compare ignores case and surrounding
    // spaces, so " alsa " gives Alsa.
    return AudioApi::Automatic;
}

QString audioApiText(AudioApi api) {
    switch (api) {
        case AudioApi::Jack:
            return QStringLiteral("JACK");
        case AudioApi::Pulse:
            return QStringLiteral("PulseAudio");
        case AudioApi::Alsa:
            return QStringLiteral("ALSA");
        case AudioApi::None:
            return QStringLiteral("None");  // also the stored value
        case AudioApi::Automatic:
            break;
    }
    // Automatic has no text. The empty string returned here reads back as Automatic in
    // audioApiFromText.
    return QString();
}

QString audioApiUnavailableReason(AudioApi api) {
    if (api == AudioApi::Jack && !jackServerRunning())
        return QCoreApplication::translate("oq::AudioApi", "no JACK server runs");
    if (api == AudioApi::Pulse && !pulseServerAnswers()) {
        return QCoreApplication::translate("oq::AudioApi", "no PulseAudio server answers");
    }
    // ALSA, None and Automatic are never reported unavailable here.
    return QString();
}

AudioApi resolveAudioApi(AudioApi api) {
    if (api != AudioApi::Automatic) return api;
    if (jackServerRunning()) return AudioApi::Jack;
    if (pulseServerAnswers()) return AudioApi::Pulse;
    return AudioApi::Alsa;
}

// PulseAudio goes through our own backend, the others through RtAudio.
QStringList audioOutputDeviceNames(AudioApi api) {
    if (api == AudioApi::Pulse) return pulseDeviceNames(PulseDirection::Output);
    return rtAudioDeviceNames(api, RtAudioStream::Direction::Output);
}

QStringList audioInputDeviceNames(AudioApi api) {
    if (api == AudioApi::Pulse) return pulseDeviceNames(PulseDirection::Input);
    return rtAudioDeviceNames(api, RtAudioStream::Direction::Input);
}

QString describeStream(AudioApi api, const AudioStreamFormat& format) {
    // This is one period's latency: 256 frames at 48000 Hz gives 1000*256/48000 = 5.33 ms. The max
    // keeps a zero or negative rate from dividing by zero.
    const double milliseconds = 1000.0 * format.periodFrames / std::max(format.sampleRate, 1);
    // A count of -1 makes the text leave the underruns out.
    return describeReportedStream(api, format.sampleRate, milliseconds, -1);
}

QString describeReportedStream(AudioApi api, int sampleRate, double latencyMs, int underruns) {
    // The rate is shown in kHz with up to four significant digits, so 44100 shows as 44.1 and
    // 48000 as 48.
    QString text = QCoreApplication::translate("oq::AudioApi", "%1 %2 kHz %3 ms")
                       .arg(audioApiText(api), QString::number(sampleRate / 1000.0, 'g', 4),
                            QString::number(latencyMs, 'f', 1));
    if (underruns == 0) text += QCoreApplication::translate("oq::AudioApi", ", no underruns");
    if (underruns == 1) text += QCoreApplication::translate("oq::AudioApi", ", 1 underrun");
    if (underruns > 1)
        text += QCoreApplication::translate("oq::AudioApi", ", %1 underruns").arg(underruns);
    return text;
}

}  // namespace oq
