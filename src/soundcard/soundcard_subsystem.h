#pragma once

#include "components/soundcard_mixer/soundcard_mixer.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QWidget;

namespace oq {

class SoundcardKeys;
class frmSoundcardVolumes;
struct Program;

// The Settings menu's entries for the soundcard.
struct SoundcardMenu {
    QAction* soundcardVolumes;
    QAction* showSoundcardMixer;
};

// Settings > "Soundcard Volumes" (one modeless dialog at a time, over the soundcard's mixer,
// which is opened at its first use and kept for the run) and "Show Soundcard Mixer" (the
// desktop's own mixer program). The window owns it.
class SoundcardSubsystem : public QObject {
    Q_OBJECT
  public:
    // Without a mixer the soundcard's own is opened when first needed.
    SoundcardSubsystem(Program& program, QWidget& window, const SoundcardMenu& menu,
                       std::unique_ptr<SoundcardMixer> mixer = nullptr);
    ~SoundcardSubsystem() override;

    // Shows the dialog, made afresh when it is not open.
    frmSoundcardVolumes* ShowSoundcardVolumes();
    SoundcardMixer& mixer();

  private:
    Program& program_;
    QWidget& window_;
    std::unique_ptr<SoundcardMixer> mixer_;
    std::unique_ptr<SoundcardKeys> keys_;
    QPointer<frmSoundcardVolumes> dialog_;
};

}  // namespace oq
