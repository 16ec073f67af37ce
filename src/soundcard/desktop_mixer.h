#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace oq {

class Prompts;

// A desktop mixer program and the arguments that open it on the sound volumes.
struct DesktopMixer {
    QString program;
    QStringList arguments;
};

// The desktop's mixer programs in the order they are tried: PulseAudio's and PipeWire's own
// volume controls first, then those of the desktops.
const std::vector<DesktopMixer>& desktopMixers();

// "Show Soundcard Mixer": starts the first of the desktop mixers found on PATH on its own,
// with an argument list and no shell, and returns at once; with none, says so.
void showSoundcardMixer(Prompts& prompts);

}  // namespace oq
