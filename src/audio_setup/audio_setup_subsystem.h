#pragma once

#include "engine/subsystem.h"

#include <QObject>

class QWidget;

namespace oq {

struct Program;

// The sound device: started at start-up, stopped at shut-down, chosen in Settings > Audio Setup
// (disabled where the pads play without a sound engine). Its notices and its short description
// go to the status bar through the program's events.
class AudioSetupSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    AudioSetupSubsystem(Program& program, QWidget& window);

    void addMenuEntries(MenuBar& menus) override;

    void start();
    void stop();
    // Modal; OK restarts the sound engine with the new choice.
    void showAudioSetup();

  private:
    Program& program_;
    QWidget& window_;
};

}  // namespace oq
