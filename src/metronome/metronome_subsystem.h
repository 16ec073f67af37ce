#pragma once

#include "engine/subsystem.h"
#include "metronome/metronome_panel.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace oq {

class Metronome;
struct Program;

// The metronome: its rules, its frame for the main window, and Control > "Metronome" (F12),
// whose check mark follows the metronome running.
class MetronomeSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    MetronomeSubsystem(Program& program, QWidget& window);
    ~MetronomeSubsystem() override;

    void addMenuEntries(MenuBar& menus) override;

    Metronome& metronome() { return *metronome_; }
    MetronomePanel& panel() { return *panel_; }

  private:
    std::unique_ptr<Metronome> metronome_;
    // A child of the window; gone with it should it close first.
    QPointer<MetronomePanel> panel_;
};

}  // namespace oq
