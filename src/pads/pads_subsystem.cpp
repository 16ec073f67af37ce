#include "pads/pads_subsystem.h"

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
#include <QPushButton>

namespace oq {

PadsSubsystem::PadsSubsystem(Program& program, QWidget& window, const PadsMenu& menu)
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
        QObject::connect(panel_->pad(note)->cmdSelectWaveFile, &QPushButton::clicked, panel_,
                         [files = waveFiles_.get(), note] { files->SelectWaveFile(note); });
    }
    new PadFileDrops(*panel_, *waveFiles_);  // the panel owns it
    GlobalMidiCommands& commands = *globalCommands_;
    QObject::connect(menu.transposeDown, &QAction::triggered, panel_,
                     [&commands] { commands.TransposeDown(); });
    QObject::connect(menu.transposeUp, &QAction::triggered, panel_,
                     [&commands] { commands.TransposeUp(); });
    QObject::connect(menu.velocityDown, &QAction::triggered, panel_,
                     [&commands] { commands.VelocityDown(); });
    QObject::connect(menu.velocityUp, &QAction::triggered, panel_,
                     [&commands] { commands.VelocityUp(); });
}

PadsSubsystem::~PadsSubsystem() {
    // The window may outlive the logic its panel and key input call.
    delete keyInput_;
    delete panel_;
}

}  // namespace oq
