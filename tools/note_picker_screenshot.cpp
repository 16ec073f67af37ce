// Takes docs/note-picker.png: the note picker opened by a click on a pad's key, for a slot that
// sends a sharp note on a vibraphone. The real program over test backends, so nothing needs a
// sound card or a display: with -DOQ_BUILD_TOOLS=ON,
//   QT_QPA_PLATFORM=offscreen build/tools/oq-note-picker-screenshot docs/note-picker.png
#include "tool_backends.h"

#include "app/application.h"
#include "app/main_window.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/dark_theme.h"
#include "engine/pad_controls.h"
#include "pads/pads_subsystem.h"
#include "pickers/note_picker_dialog.h"

#include <QApplication>
#include <QTimer>

using namespace oq;

int main(int argc, char** argv) {
    ToolProgram tool;
    QApplication app(argc, argv);
    applyDarkTheme(app);
    Translations translations;  // "--language de" first: the window in German
    if (!takeLanguageOption(argc, argv, translations)) return 2;
    if (argc < 2) return 2;
    const auto started = tool.start();
    Application& program = *started;

    NoteSlot& slot = program.context().NoteSlots.edit(61);
    slot.MidiNoteNumber = 73;  // C sharp above middle C
    slot.MidiPatch = 11;       // Vibraphone
    slot.MidiPan = 40;
    program.pads().controls().keyClicked(61);
    auto* picker = program.window().findChild<NotePickerDialog*>();
    if (!picker) return 1;

    wait(300);  // the sprites' move timers and the first paint
    return picker->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
