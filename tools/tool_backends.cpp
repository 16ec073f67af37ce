/*
 * Starts the application the picture tools work on. ToolProgram points the per-user data folder at
 * a temporary directory, and start() runs the Application over in-memory settings, loopback MIDI
 * ports, scripted prompts and the source tree's name lists. Two helpers let timers and painting
 * run, and strip a leading language option from the arguments. ToolProgram has to be constructed
 * before the Application, so the data folder is set first.
 */
#include "tool_backends.h"

#include "components/audio/audio_engine.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "components/settings/memory_settings_store.h"

#include <QByteArray>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace oq {

ToolProgram::ToolProgram() {
    qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
}

std::unique_ptr<Application> ToolProgram::start(std::unique_ptr<AudioEngine> audio,
                                                const QString& keyboard, const QString& synthesizer,
                                                std::unique_ptr<MemorySettingsStore> settings) {
    if (!settings) settings = std::make_unique<MemorySettingsStore>();
    // The stored devices are checked against the length of their names.
    settings->setValue("MIDI", "MIDI_Error_Check",
                       QString::number(keyboard.size() + synthesizer.size()));
    // Index 0 picks the single loopback port that each list holds, on both the input side and the
    // output side.
    settings->setValue("MIDI", "MIDI_Input", "0");
    settings->setValue("MIDI", "MIDI_Output", "0");
    Backends backends;
    backends.audio = std::move(audio);
    backends.settings = std::move(settings);
    backends.prompts = std::make_unique<ScriptedPrompts>();
    backends.midiIn = std::make_unique<LoopbackMidiInput>(QStringList{keyboard});
    backends.midiOut = std::make_unique<LoopbackMidiOutput>(QStringList{synthesizer});
    backends.instrumentList = QStringLiteral(OQ_SOURCE_DATA_DIR "/genmidi.txt");
    backends.drumList = QStringLiteral(OQ_SOURCE_DATA_DIR "/genmididrums.txt");
    backends.splashMilliseconds = 1;
    auto program = std::make_unique<Application>(std::move(backends));
    program->start();
    return program;
}

void wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool takeLanguageOption(int& argc, char**& argv, Translations& translations) {
    // Only a leading option counts, and only when a value follows it; in any other case the
    // arguments are left untouched.
    if (argc < 3 || QByteArray(argv[1]) != "--language") return true;
    const QString language = QString::fromLocal8Bit(argv[2]);
    if (translations.install({language}, QStringLiteral(OQ_BUILD_TRANSLATIONS_DIR)).isEmpty()) {
        std::fprintf(stderr, "no translation for '%s'\n", argv[2]);
        return false;
    }
    // The program name moves into the value's slot, so it stays first once two entries are
    // skipped: {prog, --language, de, out.png} becomes {prog, out.png} with argc 2.
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
    return true;
}

}  // namespace oq
