#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace oq {

class Metronome;
class MetronomePanel;
struct Program;

// The metronome: its rules, its frame for the main window, and Control > "Metronome" (F12),
// whose check mark follows the metronome running.
class MetronomeSubsystem : public QObject {
    Q_OBJECT
  public:
    MetronomeSubsystem(Program& program, QWidget& window, QAction* metronomeMenu);
    ~MetronomeSubsystem() override;

    Metronome& metronome() { return *metronome_; }
    MetronomePanel& panel() { return *panel_; }

  private:
    Metronome* metronome_;
    MetronomePanel* panel_;
};

}  // namespace oq
