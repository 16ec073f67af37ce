#pragma once

#include "pads/computer_key_input.h"
#include "pads/pads_panel.h"

#include <QPointer>

#include <memory>

class QAction;
class QWidget;

namespace oq {

class ComputerKeyboard;
class GlobalMidiCommands;
class PadControls;
class WaveFileSelection;
struct Program;

// The Settings menu's commands that act on every pad.
struct PadsMenu {
    QAction* transposeDown;
    QAction* transposeUp;
    QAction* velocityDown;
    QAction* velocityUp;
};

// The pads: their logic, the panel of sixteen pads over the on-screen keyboard (made a child of
// `window`, which places it), the computer keyboard and the global transpose and velocity
// commands, and the choice of each pad's sound file.
class PadsSubsystem {
  public:
    PadsSubsystem(Program& program, QWidget& window, const PadsMenu& menu);
    ~PadsSubsystem();

    PadsPanel& panel() { return *panel_; }
    PadControls& controls() { return *controls_; }
    GlobalMidiCommands& globalCommands() { return *globalCommands_; }
    ComputerKeyboard& keyboard() { return *keyboard_; }
    WaveFileSelection& waveFiles() { return *waveFiles_; }

  private:
    std::unique_ptr<PadControls> controls_;
    std::unique_ptr<GlobalMidiCommands> globalCommands_;
    std::unique_ptr<ComputerKeyboard> keyboard_;
    std::unique_ptr<WaveFileSelection> waveFiles_;
    // Children of the window; gone with it should it close first.
    QPointer<PadsPanel> panel_;
    QPointer<ComputerKeyInput> keyInput_;
};

}  // namespace oq
