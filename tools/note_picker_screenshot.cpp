// Takes docs/note-picker.png: the note picker opened by a click on a pad's key, for a slot that
// sends a sharp note on a vibraphone. The real program over test backends, so nothing needs a
// sound card or a display: with -DOQ_BUILD_TOOLS=ON,
//   QT_QPA_PLATFORM=offscreen build/tools/oq-note-picker-screenshot docs/note-picker.png
#include "app/application.h"
#include "app/main_window.h"
#include "components/audio/playback/recording_wave_channels.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/dark_theme.h"
#include "engine/gm_names.h"
#include "engine/pad_controls.h"
#include "pads/pads_subsystem.h"
#include "pickers/frm_select_midi_note.h"

#include <QApplication>
#include <QEventLoop>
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
    settings->setValue("Audio", "Api", "None");
    Backends backends;
    backends.settings = std::move(settings);
    backends.prompts = std::make_unique<ScriptedPrompts>();
    backends.channels = std::make_unique<RecordingWaveChannels>();
    backends.midiIn = std::make_unique<LoopbackMidiInput>(QStringList{"Keys"});
    backends.midiOut = std::make_unique<LoopbackMidiOutput>(QStringList{"Synth"});
    backends.instrumentList = OQ_SOURCE_DATA_DIR "/genmidi.txt";
    backends.drumList = OQ_SOURCE_DATA_DIR "/genmididrums.txt";
    backends.splashMilliseconds = 1;
    Application program(std::move(backends));
    program.Start();

    NoteSlot& slot = program.context().NoteSlots[61];
    slot.MidiNoteNumber = " 73";  // C sharp above middle C
    slot.MidiPatch = " 11";       // Vibraphone
    slot.MidiPan = "40";
    program.pads().controls().KeyClicked(61);
    auto* picker = program.window().findChild<frmSelectMidiNote*>();
    if (!picker) return 1;

    QEventLoop settle;  // the sprites' move timers and the first paint
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    return picker->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
