/*
 * Turns audio settings into what the setup dialog shows and back into their stored form. It gives
 * a display name for each API, a note on availability, the latency of one period, and writes a
 * chosen setup as text values.
 */
#include "audio_setup/audio_setup_choice.h"

#include <QCoreApplication>

#include <algorithm>

namespace oq {

QString audioApiChoiceName(AudioApi api) {
    // The systems' own names stay as they are; they are also what the settings store.
    if (api == AudioApi::Automatic)
        return QCoreApplication::translate("oq::AudioSetupChoice", "Automatic");
    if (api == AudioApi::None) return QCoreApplication::translate("oq::AudioSetupChoice", "None");
    return audioApiText(api);
}

QString audioApiNote(AudioApi api) {
    if (api == AudioApi::Automatic) {
        // Names the API that resolveAudioApi picks for Automatic at this moment.
        return QCoreApplication::translate("oq::AudioSetupChoice", "Uses %1 now")
            .arg(audioApiText(resolveAudioApi(api)));
    }
    return audioApiUnavailableReason(api);
}

QString periodLatencyText(int periodFrames, int sampleRate) {
    // max keeps a zero rate from dividing by zero; 256 frames at 48000 Hz give 1000 × 256 / 48000
    // = 5.3 ms.
    const double milliseconds = 1000.0 * periodFrames / std::max(sampleRate, 1);
    return QCoreApplication::translate("oq::AudioSetupChoice", "%1 ms")
        .arg(milliseconds, 0, 'f', 1);
}

void storeAudioDeviceSettings(const AudioDeviceSettings& choice, SettingsStore& store) {
    store.setValue(kAudioSettingsGroup, QStringLiteral("Api"), audioApiText(choice.api));
    store.setValue(kAudioSettingsGroup, QStringLiteral("OutputDevice"), choice.outputDevice);
    store.setValue(kAudioSettingsGroup, QStringLiteral("InputDevice"), choice.inputDevice);
    store.setValue(kAudioSettingsGroup, QStringLiteral("PeriodFrames"),
                   QString::number(choice.periodFrames));
}

}  // namespace oq
