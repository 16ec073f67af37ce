#pragma once

#include "app/application.h"
#include "app/translations.h"
#include "components/audio/audio_engine.h"
#include "components/settings/memory_settings_store.h"

#include <QTemporaryDir>

#include <memory>

class QApplication;

namespace oq {

// What every picture tool starts with: the take folder in a temporary place (set before the
// application exists), the dark theme, and the program over test backends.
class ToolProgram {
  public:
    ToolProgram();
    // The program with loopback MIDI ports (a keyboard in, a synthesizer out, both chosen as
    // stored devices), scripted prompts and the name lists of the source tree. Without an audio
    // engine the pads play on recording channels.
    // Settings given are kept and the devices' choice added to them.
    std::unique_ptr<Application> start(std::unique_ptr<AudioEngine> audio = nullptr,
                                       const QString& keyboard = QStringLiteral("Keys"),
                                       const QString& synthesizer = QStringLiteral("Synth"),
                                       std::unique_ptr<MemorySettingsStore> settings = nullptr);

  private:
    QTemporaryDir dataHome_;
};

// The windows in another language, as a desktop in that language shows them: a leading
// "--language de" is taken off the arguments and its translation installed. False (and a
// message) when the program has none for that language.
bool takeLanguageOption(int& argc, char**& argv, Translations& translations);

// Runs the event loop for a while: timers fire, windows paint.
void wait(int milliseconds);

}  // namespace oq
