/*
 * Ties the soundcard features into the program. The constructor makes the key router once from the
 * program's parts, and addMenuEntries adds two Settings entries: Soundcard Volumes (F9) and Show
 * Soundcard Mixer. The mixer is opened lazily on the first call to mixer() and kept for the run.
 * The dialog is made only when none is alive and is reused otherwise; its QPointer goes null once
 * the dialog deletes itself on close.
 */
#include "soundcard/soundcard_subsystem.h"

#include "components/soundcard_mixer/open_soundcard_mixer.h"
#include "components/widgets/menu_bar.h"
#include "engine/program.h"
#include "engine/program_events.h"
#include "soundcard/desktop_mixer.h"
#include "soundcard/soundcard_keys.h"
#include "soundcard/soundcard_volumes_dialog.h"

#include <QAction>

namespace oq {

SoundcardSubsystem::SoundcardSubsystem(Program& program, QWidget& window)
    : program_(program),
      window_(window),
      keys_(std::make_unique<SoundcardKeys>(program.context, program.dispatcher, program.names,
                                            program.events)) {}

void SoundcardSubsystem::addMenuEntries(MenuBar& menus) {
    MenuBar::startGroup(menus.settings);
    connect(MenuBar::addEntry(menus.settings, QStringLiteral("mnuSoundcardVolumes"),
                              tr("Soundcard Volumes"), Qt::Key_F9),
            &QAction::triggered, this, [this] { showSoundcardVolumes(); });
    connect(MenuBar::addEntry(menus.settings, QStringLiteral("mnuShowSoundcardMixer"),
                              tr("Show Soundcard Mixer")),
            &QAction::triggered, this, [this] { showSoundcardMixer(program_.prompts); });
}

SoundcardSubsystem::~SoundcardSubsystem() {
    // The dialog may already have deleted itself on close, leaving the QPointer null; deleting a
    // null pointer does nothing.
    delete dialog_.data();
}

SoundcardMixer& SoundcardSubsystem::mixer() {
    if (!mixer_) mixer_ = openSoundcardMixer();
    return *mixer_;
}

SoundcardVolumesDialog* SoundcardSubsystem::showSoundcardVolumes() {
    // The dialog gets the mixer and the key router by reference and pointer, so both must outlive
    // it; the subsystem owns both, and its destructor deletes the dialog.
    if (!dialog_) dialog_ = new SoundcardVolumesDialog(mixer(), keys_.get(), &window_);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    // With no sound server and no card the lists stay empty; the status bar says why.
    if (const QString problem = mixer().problem(); !problem.isEmpty()) {
        // The dialog is still shown first, so the user sees the empty lists next to the reason in
        // the status bar.
        emit program_.events.statusText(tr("Soundcard Volumes: %1").arg(problem));
    }
    return dialog_;
}

}  // namespace oq
