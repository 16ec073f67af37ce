/*
 * Picks the mixer in order: the PulseAudio one if its open succeeds, else the first card's ALSA
 * mixer, else one that has no lines and only reports why.
 */
#include "components/soundcard_mixer/open_soundcard_mixer.h"

#include "components/soundcard_mixer/alsa_soundcard_mixer.h"
#include "components/soundcard_mixer/pulse_soundcard_mixer.h"

#include <QCoreApplication>

namespace oq {

namespace {

// A mixer that never stores lines and ignores writes; it only carries the reason no mixer could be
// opened.
class NoSoundcardMixer : public SoundcardMixer {
  public:
    explicit NoSoundcardMixer(QString problem) : problem_(std::move(problem)) {}
    QString problem() const override { return problem_; }

  protected:
    void writeLine(SoundcardLineKind, const SoundcardLine&, LineSetting) override {}

  private:
    QString problem_;
};

}  // namespace

std::unique_ptr<SoundcardMixer> openSoundcardMixer() {
    auto pulse = std::make_unique<PulseSoundcardMixer>();
    if (pulse->open()) return pulse;
    // The first card itself: "default" may lead to the sound server's plugin, which would try
    // to start a server.
    const QString card = AlsaSoundcardMixer::firstCard();
    if (card.isEmpty())
        return std::make_unique<NoSoundcardMixer>(
            QCoreApplication::translate("oq::SoundcardMixer", "no soundcard"));
    auto alsa = std::make_unique<AlsaSoundcardMixer>();
    // A failed ALSA open leaves its reason in problem(), and that reason is passed on.
    if (alsa->open(card)) return alsa;
    return std::make_unique<NoSoundcardMixer>(alsa->problem());
}

}  // namespace oq
