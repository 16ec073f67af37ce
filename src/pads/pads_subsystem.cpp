/*
 * Creates the pad logic objects, each owned by a unique_ptr, and the panel and computer key input
 * as children of the window. It then connects every pad's Select Wave File button to
 * WaveFileSelection, adds file drops on the panel, and adds the four global transpose and velocity
 * commands to the Settings menu on F5 to F8. The destructor deletes the window's children before
 * the logic they call is destroyed.
 */
#include "pads/pads_subsystem.h"

#include "components/widgets/menu_bar.h"
#include "engine/computer_keys.h"
#include "engine/global_midi_commands.h"
#include "engine/note_slots.h"
#include "engine/pad_controls.h"
#include "engine/program.h"
#include "pads/computer_key_input.h"
#include "pads/pad_file_drops.h"
#include "pads/pad_strip.h"
#include "pads/pads_panel.h"
#include "pads/wave_file_selection.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace oq {

// Members are initialised in their declared order, so controls_, globalCommands_ and keyboard_
// exist before panel_ and keyInput_ take references to them.
PadsSubsystem::PadsSubsystem(Program& program, QWidget& window)
    : controls_(std::make_unique<PadControls>(program.context, program.channels, program.dispatcher,
                                              program.names, program.events)),
      globalCommands_(
          std::make_unique<GlobalMidiCommands>(program.context, program.names, program.events)),
      keyboard_(
          std::make_unique<ComputerKeyboard>(program.context, program.dispatcher, program.events)),
      panel_(new PadsPanel(program.context, *controls_, *globalCommands_, program.channels,
                           program.events, &window)),
      keyInput_(new ComputerKeyInput(window, *keyboard_, *panel_)) {
    waveFiles_ = std::make_unique<WaveFileSelection>(program.context, program.channels,
                                                     program.prompts, program.events, *controls_);
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        // The panel is the connection's context, so the connection ends when the panel is deleted.
        connect(panel_->pad(note)->cmdSelectWaveFile, &QPushButton::clicked, panel_,
                [files = waveFiles_.get(), note] { files->selectWaveFile(note); });
    }
    new PadFileDrops(*panel_, *waveFiles_);  // the panel owns it
}

void PadsSubsystem::addMenuEntries(MenuBar& menus) {
    GlobalMidiCommands& commands = *globalCommands_;
    // Each entry gets its name, caption and shortcut key, and its triggered signal runs command
    // with this as context.
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, Qt::Key key,
                        auto command) {
        connect(MenuBar::addEntry(*menu, QString::fromLatin1(name), caption, key),
                &QAction::triggered, this, command);
    };
    QMenu* transpose = MenuBar::addSubmenu(menus.settings, QStringLiteral("mnuGlobalMidiTranspose"),
                                           tr("Global MIDI Transpose"));
    entry(transpose, "mnuTransposeDown", tr("Tranpose Semitone Down"), Qt::Key_F5,
          [&commands] { commands.transposeDown(); });
    entry(transpose, "mnuTransposeUp", tr("Transpose Semitone Up"), Qt::Key_F6,
          [&commands] { commands.transposeUp(); });
    QMenu* velocity =
        MenuBar::addSubmenu(menus.settings, QStringLiteral("mnuGlobalMidiVelocityChange"),
                            tr("Global MIDI Velocity Change"));
    entry(velocity, "mnuMidiVelocityDown", tr("Down"), Qt::Key_F7,
          [&commands] { commands.velocityDown(); });
    entry(velocity, "mnuMidiVelocityUp", tr("Up"), Qt::Key_F8,
          [&commands] { commands.velocityUp(); });
}

// The QPointers become null if the window already deleted these children, and deleting null does
// nothing. The key input goes before the panel it holds a reference to; the unique_ptr logic is
// destroyed only after this body.
PadsSubsystem::~PadsSubsystem() {
    // The window may outlive the logic its panel and key input call.
    delete keyInput_;
    delete panel_;
}

}  // namespace oq
