#pragma once

#include "components/soundcard_mixer/soundcard_mixer.h"

#include <memory>

class QSocketNotifier;
typedef struct _snd_mixer snd_mixer_t;
typedef struct _snd_mixer_elem snd_mixer_elem_t;

namespace oq {

// The soundcard's own mixer through ALSA's simple-mixer interface, for a machine where no sound
// server runs: each element with a playback volume is a playback line ("Master", "PCM"), each
// with a capture volume a recording line ("Capture", "Mic"). Balance is the left and right
// channel's volume against each other; mute is the element's switch. Changes made elsewhere
// (alsamixer, a key on the keyboard) are read when the mixer's descriptors say so, on the
// user-interface thread.
class AlsaSoundcardMixer : public SoundcardMixer {
    Q_OBJECT
  public:
    explicit AlsaSoundcardMixer(QObject* parent = nullptr);
    ~AlsaSoundcardMixer() override;

    // The mixer of an ALSA control device ("hw:0", "pulse"); false, with problem(), when it has
    // none.
    bool open(const QString& device);
    // "hw:N" of the first soundcard, or "" on a machine without one.
    static QString firstCard();
    QString problem() const override { return problem_; }

  protected:
    void writeLine(SoundcardLineKind kind, const SoundcardLine& line, LineSetting setting) override;

  private:
    void readLines();
    void handleEvents();
    snd_mixer_elem_t* findElement(quint32 id) const;

    snd_mixer_t* mixer_ = nullptr;
    QString problem_;
    std::vector<snd_mixer_elem_t*> elements_;  // by line id / 2
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
};

}  // namespace oq
