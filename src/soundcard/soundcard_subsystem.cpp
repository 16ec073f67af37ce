#include "soundcard/soundcard_subsystem.h"

#include "components/soundcard_mixer/open_soundcard_mixer.h"
#include "engine/program.h"
#include "engine/program_events.h"
#include "soundcard/desktop_mixer.h"
#include "soundcard/frm_soundcard_volumes.h"
#include "soundcard/soundcard_keys.h"

#include <QAction>

namespace oq {

SoundcardSubsystem::SoundcardSubsystem(Program& program, QWidget& window, const SoundcardMenu& menu,
                                       std::unique_ptr<SoundcardMixer> mixer)
    : QObject(&window),
      program_(program),
      window_(window),
      mixer_(std::move(mixer)),
      keys_(std::make_unique<SoundcardKeys>(program.context, program.dispatcher, program.names,
                                            program.events)) {
    menu.soundcardVolumes->setEnabled(true);
    menu.showSoundcardMixer->setEnabled(true);
    connect(menu.soundcardVolumes, &QAction::triggered, this, [this] { ShowSoundcardVolumes(); });
    connect(menu.showSoundcardMixer, &QAction::triggered, this,
            [this] { ShowSoundcardMixer(program_.prompts); });
}

SoundcardSubsystem::~SoundcardSubsystem() {
    delete dialog_.data();
}

SoundcardMixer& SoundcardSubsystem::mixer() {
    if (!mixer_) mixer_ = OpenSoundcardMixer();
    return *mixer_;
}

frmSoundcardVolumes* SoundcardSubsystem::ShowSoundcardVolumes() {
    if (!dialog_) dialog_ = new frmSoundcardVolumes(mixer(), keys_.get(), &window_);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    // With no sound server and no card the lists stay empty; the status bar says why.
    if (const QString problem = mixer().problem(); !problem.isEmpty()) {
        emit program_.events.statusText(tr("Soundcard Volumes: %1").arg(problem));
    }
    return dialog_;
}

}  // namespace oq
