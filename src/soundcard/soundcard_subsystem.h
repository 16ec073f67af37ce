#pragma once

#include "components/soundcard_mixer/soundcard_mixer.h"
#include "engine/subsystem.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace oq {

class SoundcardKeys;
class SoundcardVolumesDialog;
struct Program;

// Settings > "Soundcard Volumes" (one modeless dialog at a time, over the soundcard's mixer,
// which is opened at its first use and kept for the run) and "Show Soundcard Mixer" (the
// desktop's own mixer program).
class SoundcardSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    SoundcardSubsystem(Program& program, QWidget& window);
    ~SoundcardSubsystem() override;

    void addMenuEntries(MenuBar& menus) override;

    // Shows the dialog, made afresh when it is not open.
    SoundcardVolumesDialog* showSoundcardVolumes();
    SoundcardMixer& mixer();

  private:
    Program& program_;
    QWidget& window_;
    std::unique_ptr<SoundcardMixer> mixer_;  // opened when first needed
    std::unique_ptr<SoundcardKeys> keys_;
    QPointer<SoundcardVolumesDialog> dialog_;
};

}  // namespace oq
