#include "audio_setup/audio_setup_choice.h"

#include <QCoreApplication>

#include <algorithm>

namespace oq {

QString AudioApiChoiceName(AudioApi api) {
    // The systems' own names stay as they are; they are also what the settings store.
    if (api == AudioApi::Automatic)
        return QCoreApplication::translate("oq::AudioSetupChoice", "Automatic");
    if (api == AudioApi::None) return QCoreApplication::translate("oq::AudioSetupChoice", "None");
    return AudioApiText(api);
}

QString AudioApiNote(AudioApi api) {
    if (api == AudioApi::Automatic) {
        return QCoreApplication::translate("oq::AudioSetupChoice", "Uses %1 now")
            .arg(AudioApiText(ResolveAudioApi(api)));
    }
    return AudioApiUnavailableReason(api);
}

QString PeriodLatencyText(int periodFrames, int sampleRate) {
    const double milliseconds = 1000.0 * periodFrames / std::max(sampleRate, 1);
    return QCoreApplication::translate("oq::AudioSetupChoice", "%1 ms")
        .arg(milliseconds, 0, 'f', 1);
}

void StoreAudioDeviceSettings(const AudioDeviceSettings& choice, SettingsStore& store) {
    store.setValue(kAudioSettingsGroup, QStringLiteral("Api"), AudioApiText(choice.api));
    store.setValue(kAudioSettingsGroup, QStringLiteral("OutputDevice"), choice.outputDevice);
    store.setValue(kAudioSettingsGroup, QStringLiteral("InputDevice"), choice.inputDevice);
    store.setValue(kAudioSettingsGroup, QStringLiteral("PeriodFrames"),
                   QString::number(choice.periodFrames));
}

}  // namespace oq
