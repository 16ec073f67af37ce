#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class QAction;
class QWidget;

namespace oq {

class MidiDeviceFollower;
class MidiInputPump;
class MidiSetup;
class MidiSetupDialog;
struct Program;

// MIDI as the program uses it: the two ports' operations, the pump that plays MIDI In, the
// device check at start-up, the ports kept on their devices as devices come and go, and
// Settings > MIDI Setup.
class MidiSubsystem : public QObject {
    Q_OBJECT
  public:
    MidiSubsystem(Program& program, QWidget& window, QAction* midiSetupMenu);
    ~MidiSubsystem() override;

    MidiSetup& setup() { return *setup_; }
    MidiInputPump& pump() { return *pump_; }

    // The start-up check of the stored devices: the scan shows nothing and runs under the
    // splash; the rest tells what is missing, and shows MIDI Setup when the devices changed.
    void ScanDevicesAtStartup();
    void FinishStartupCheck();
    // Modal; the dialog is kept after OK, as the user left it.
    void ShowMidiSetup();
    // Both ports closed, at shut-down.
    void Close();

  private:
    Program& program_;
    QWidget& window_;
    std::unique_ptr<MidiSetup> setup_;
    std::unique_ptr<MidiInputPump> pump_;
    std::unique_ptr<MidiSetupDialog> dialog_;
    std::unique_ptr<MidiDeviceFollower> follower_;
    // Looks four times a second whether MIDI Out has fallen behind a stalled server.
    QTimer behindCheck_;
};

}  // namespace oq
