#pragma once

#include "components/soundcard_mixer/soundcard_mixer.h"

#include <memory>

namespace oq {

// The soundcard's mixer as this machine has it: the sound server's when one answers, else the
// first soundcard's ALSA mixer, else one with no lines whose problem() says why.
std::unique_ptr<SoundcardMixer> openSoundcardMixer();

}  // namespace oq
