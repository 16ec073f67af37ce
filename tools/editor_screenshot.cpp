// Takes docs/editor.png: the main window in edit mode with a recorded take and a selection. The
// real program over test backends; the take is recorded from the offline device, so nothing
// needs a sound card or a display (run with QT_QPA_PLATFORM=offscreen).
#include "app/application.h"
#include "app/main_window.h"
#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/dark_theme.h"
#include "engine/gm_names.h"
#include "recorder/recorder.h"
#include "recorder/recorder_subsystem.h"
#include "recorder/take_editor.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <numbers>

using namespace oq;

namespace {

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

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
    auto* input = new OfflineAudioDevice({44100, 256, 2});
    Backends backends;
    backends.audio = std::make_unique<AudioEngine>(std::make_unique<OfflineAudioDevice>(),
                                                   std::unique_ptr<AudioInputDevice>(input));
    backends.settings = std::move(settings);
    backends.prompts = std::make_unique<ScriptedPrompts>();
    backends.midiIn = std::make_unique<LoopbackMidiInput>(QStringList{"Keys"});
    backends.midiOut = std::make_unique<LoopbackMidiOutput>(QStringList{"Synth"});
    backends.instrumentList = GmNames::InstalledListFile("genmidi.txt");
    backends.drumList = GmNames::InstalledListFile("genmididrums.txt");
    backends.splashMilliseconds = 1;
    Application program(std::move(backends));
    program.Start();
    MainWindow& window = program.window();
    window.resize(1400, 900);

    // Four plucked notes, each dying away, on two slightly different sides.
    Recorder& recorder = program.recorder().recorder();
    recorder.SelectTake(2);
    recorder.Record();
    const int frames = 44100 * 4;
    std::vector<float> take(std::size_t(frames) * 2);
    const double notes[] = {220.0, 277.2, 329.6, 440.0};
    for (int f = 0; f < frames; ++f) {
        const int note = f / 44100;
        const double t = double(f % 44100) / 44100;
        const double v = 0.8 * std::exp(-3 * t) * std::sin(2 * std::numbers::pi * notes[note] * t);
        take[std::size_t(f) * 2] = float(v);
        take[std::size_t(f) * 2 + 1] = float(v * (0.6 + 0.1 * note));
    }
    for (int at = 0; at < frames; at += 256) input->push(take.data() + std::size_t(at) * 2, 256);
    Wait(500);
    recorder.Stop();
    while (recorder.editor().loading()) Wait(20);
    recorder.editor().document().setSelection(44100 + 11025, 3 * 44100 - 11025);
    Wait(300);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
