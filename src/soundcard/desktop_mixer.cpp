/*
 * Finds and starts the desktop's own sound mixer program. desktopMixers builds its fixed list
 * once, on the first call, and showSoundcardMixer walks that list in order, looking each program
 * up on PATH and starting the first one found. When nothing can be found or started, it shows a
 * single information notice through the given prompts instead.
 */
#include "soundcard/desktop_mixer.h"

#include "components/prompts/prompts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace oq {

const std::vector<DesktopMixer>& desktopMixers() {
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

void showSoundcardMixer(Prompts& prompts) {
    for (const DesktopMixer& mixer : desktopMixers()) {
        const QString path = QStandardPaths::findExecutable(mixer.program);
        // A program that is found but fails to start is passed over for the next entry, so the
        // notice appears only after every entry has failed.
        if (!path.isEmpty() && QProcess::startDetached(path, mixer.arguments)) return;
    }
    prompts.message(notice(QCoreApplication::translate("oq::DesktopMixer",
                                                       "Cannot find Sound Volume Control.\nPlease "
                                                       "consult your soundcard documentation."),
                           PromptIcon::Information));
}

}  // namespace oq
