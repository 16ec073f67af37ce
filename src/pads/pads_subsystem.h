#pragma once

#include "engine/subsystem.h"
#include "pads/computer_key_input.h"
#include "pads/pads_panel.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace oq {

class ComputerKeyboard;
class GlobalMidiCommands;
class PadControls;
class WaveFileSelection;
struct Program;

// The pads: their logic, the panel of sixteen pads over the on-screen keyboard (made a child of
// `window`, which places it), the computer keyboard and the global transpose and velocity
// commands (Settings > "Global MIDI Transpose" and "Global MIDI Velocity Change"), and the
// choice of each pad's sound file.
class PadsSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    PadsSubsystem(Program& program, QWidget& window);
    ~PadsSubsystem() override;

    void addMenuEntries(MenuBar& menus) override;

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
