#include "soundcard/desktop_mixer.h"

#include "components/prompts/prompts.h"

#include <QProcess>
#include <QStandardPaths>

namespace oq {

const std::vector<DesktopMixer>& DesktopMixers() {
    static const std::vector<DesktopMixer> kMixers{
        {QStringLiteral("pavucontrol"), {}},
        {QStringLiteral("pwvucontrol"), {}},
        {QStringLiteral("pavucontrol-qt"), {}},
        {QStringLiteral("mate-volume-control"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
    };
    return kMixers;
}

void ShowSoundcardMixer(Prompts& prompts) {
    for (const DesktopMixer& mixer : DesktopMixers()) {
        const QString path = QStandardPaths::findExecutable(mixer.program);
        if (!path.isEmpty() && QProcess::startDetached(path, mixer.arguments)) return;
    }
    prompts.message(Notice(QStringLiteral("Cannot find Sound Volume Control.\nPlease consult your "
                                          "soundcard documentation."),
                           PromptIcon::Information));
}

}  // namespace oq
