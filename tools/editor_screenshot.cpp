// Takes docs/editor.png: the main window in edit mode with a recorded take and a selection. The
// real program over test backends; the take is recorded from the offline device, so nothing
// needs a sound card or a display (run with QT_QPA_PLATFORM=offscreen).
#include "tool_backends.h"

#include "app/application.h"
#include "app/main_window.h"
#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/dark_theme.h"
#include "recorder/recorder.h"
#include "recorder/recorder_subsystem.h"
#include "recorder/take_editor.h"

#include <QApplication>
#include <QTimer>

#include <cmath>
#include <numbers>

using namespace oq;

int main(int argc, char** argv) {
    ToolProgram tool;
    QApplication app(argc, argv);
    applyDarkTheme(app);
    Translations translations;  // "--language de" first: the window in German
    if (!takeLanguageOption(argc, argv, translations)) return 2;
    if (argc < 2) return 2;

    auto* input = new OfflineAudioDevice({44100, 256, 2});
    const auto started = tool.start(std::make_unique<AudioEngine>(
        std::make_unique<OfflineAudioDevice>(), std::unique_ptr<AudioInputDevice>(input)));
    Application& program = *started;
    MainWindow& window = program.window();
    window.resize(1400, 900);

    // Four plucked notes, each dying away, on two slightly different sides.
    Recorder& recorder = program.recorder().recorder();
    recorder.selectTake(2);
    recorder.record();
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
    wait(500);
    recorder.stop();
    while (recorder.editor().loading()) wait(20);
    recorder.editor().document().setSelection(44100 + 11025, 3 * 44100 - 11025);
    wait(300);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
