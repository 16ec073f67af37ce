// Takes docs/preferences.png: the "Startup Defaults" dialog over the real program on test
// backends, with a few values changed from the defaults (run with QT_QPA_PLATFORM=offscreen).
#include "app/application.h"
#include "app/main_window.h"
#include "components/audio/playback/recording_wave_channels.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/dark_theme.h"
#include "preferences/frm_startup_options.h"
#include "preferences/preferences_subsystem.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace oq;

int main(int argc, char** argv) {
    QTemporaryDir dataHome;  // the take folder goes nowhere lasting
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    ApplyDarkTheme(app);
    if (argc < 2) return 2;

    auto settings = std::make_unique<MemorySettingsStore>();
    settings->setValue("MIDI", "MIDI_Error_Check", "9");  // "Keys" + "Synth"
    settings->setValue("MIDI", "MIDI_Input", "0");
    settings->setValue("MIDI", "MIDI_Output", "0");
    Backends backends;
    backends.settings = std::move(settings);
    backends.prompts = std::make_unique<ScriptedPrompts>();
    backends.channels = std::make_unique<RecordingWaveChannels>();
    backends.midiIn = std::make_unique<LoopbackMidiInput>(QStringList{"Keys"});
    backends.midiOut = std::make_unique<LoopbackMidiOutput>(QStringList{"Synth"});
    // The name lists are copied into the build folder, one up from the tools.
    const QDir build(QCoreApplication::applicationDirPath() + "/..");
    backends.instrumentList = build.filePath("genmidi.txt");
    backends.drumList = build.filePath("genmididrums.txt");
    backends.splashMilliseconds = 1;
    Application program(std::move(backends));
    program.Start();

    frmStartupOptions* dialog =
        program.window().findChild<PreferencesSubsystem*>()->MakePreferencesDialog();
    dialog->spinMidiPatch->setValue(48);
    dialog->spinMidiMetronome->setValue(42);
    dialog->spinMidiMainVolume->setValue(96);
    dialog->show();
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    return dialog->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
