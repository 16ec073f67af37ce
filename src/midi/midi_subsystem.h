#pragma once

#include <QObject>

#include <memory>

class MidiInputPump;
class MidiSetup;
class MidiSetupDialog;
class QAction;
class QWidget;
struct Program;

// MIDI as the program uses it: the two ports' operations, the pump that plays MIDI In, the
// device check at start-up and Settings > MIDI Setup.
class MidiSubsystem : public QObject {
    Q_OBJECT
  public:
    MidiSubsystem(Program& program, QWidget& window, QAction* midiSetupMenu);
    ~MidiSubsystem() override;

    MidiSetup& setup() { return *setup_; }
    MidiInputPump& pump() { return *pump_; }

    // The start-up check of the stored devices; shows MIDI Setup when they changed.
    void RunStartupCheck();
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
};
