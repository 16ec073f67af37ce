// Takes the README's picture of the main window: the real program over test backends (so no
// device question comes up), a few pads in wave mode, one key held, then the screen is grabbed.
// Run under an X server: tools/screenshot starts Xvfb for it.
//   oq-screenshot [--language de] <picture file>
#include "tool_backends.h"

#include "app/application.h"
#include "app/main_window.h"
#include "components/audio/audio_engine.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/dark_theme.h"
#include "components/widgets/fader.h"
#include "components/widgets/lever_switch.h"
#include "components/widgets/rotary_knob.h"
#include "engine/computer_keys.h"
#include "engine/pad_response.h"
#include "engine/program_events.h"
#include "pads/pad_strip.h"
#include "pads/pads_panel.h"
#include "pads/pads_subsystem.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

using namespace oq;

int main(int argc, char** argv) {
    ToolProgram tool;
    QApplication app(argc, argv);
    applyDarkTheme(app);
    Translations translations;
    if (!takeLanguageOption(argc, argv, translations)) return 2;
    if (argc < 2) return 2;
    const QString output = QString::fromLocal8Bit(argv[1]);

    // The sound API "None": the engine plays on a silent clock.
    auto settings = std::make_unique<MemorySettingsStore>();
    settings->setValue("Audio", "Api", "None");
    auto engine = std::make_unique<AudioEngine>(*settings);
    const auto started = tool.start(std::move(engine), "USB Keyboard MIDI 1", "Synth Module 1 OUT",
                                    std::move(settings));
    Application& program = *started;

    MainWindow& window = program.window();
    const int wavePads[] = {57, 58, 60, 62, 64, 65, 67, 69, 71};
    for (int i = 0; i < 9; ++i) {
        PadStrip* pad = program.padsPanel().pad(wavePads[i]);
        pad->ModeSelector->setPosition(1);
        pad->switchLoopOption->setPosition(i % 4);
        pad->sliderVolume->setValue(-300 * (i % 5));
        pad->knobPan->setValue(-6000 + 1500 * i);
        pad->sliderFrequency->setValue(i % 3 == 0 ? 0 : 30000 + 4000 * i);
        // Most answer velocity; two pairs silence each other, as open and closed hi-hats do.
        const VelocityResponse responses[] = {
            {true, 0, -40}, {true, 50, -30}, {}, {true, -50, -20}};
        emit pad->velocityChosen(responses[i % 4]);
        emit pad->chokeGroupChosen(i >= 4 && i < 8 ? 1 + (i - 4) / 2 : 0);
    }
    window.resize(1400, 820);
    emit program.events().statusText(program.context().NoteSlots[64].Description);
    program.pads().keyboard().keyDown(66);  // B: pad 64 held
    emit program.events().noteMarkerMoved(62);

    QTimer::singleShot(1500, [&] {
        const QPixmap shot = window.screen()->grabWindow(window.winId());
        const bool saved = shot.save(output);
        program.pads().keyboard().keyUp(66);
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
