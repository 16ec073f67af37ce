#pragma once

#include "engine/subsystem.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QWidget;

namespace oq {

class MidiDeviceFollower;
class MidiSetup;
class MidiSetupDialog;
struct Program;

// MIDI as the program uses it: the two ports' operations, the device check at start-up, the
// ports kept on their devices as devices come and go, Settings > MIDI Setup, and Control > "All
// Sounds Off" (and Esc), which ends the pads' sounds and then every MIDI note.
class MidiSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    MidiSubsystem(Program& program, QWidget& window);
    ~MidiSubsystem() override;

    void addMenuEntries(MenuBar& menus) override;

    MidiSetup& setup() { return *setup_; }

    // The start-up check of the stored devices: the scan shows nothing and runs under the
    // splash; the rest tells what is missing, and shows MIDI Setup when the devices changed.
    void scanDevicesAtStartup();
    void finishStartupCheck();
    // Modal; the dialog is kept after OK, as the user left it.
    void showMidiSetup();
    // Both ports closed, at shut-down.
    void close();
    // Every pad silenced, then every MIDI note ended.
    void allSoundsOff();

  private:
    Program& program_;
    QWidget& window_;
    std::unique_ptr<MidiSetup> setup_;
    std::unique_ptr<MidiSetupDialog> dialog_;
    std::unique_ptr<MidiDeviceFollower> follower_;
    // Looks four times a second whether MIDI Out has fallen behind a stalled server.
    QTimer behindCheck_;
};

}  // namespace oq
