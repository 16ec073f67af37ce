#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace oq {

struct Program;

// The sound device: started at start-up, stopped at shut-down, chosen in Settings > Audio Setup
// (disabled where the pads play without a sound engine). Its notices and its short description
// go to the status bar through the program's events.
class AudioSetupSubsystem : public QObject {
    Q_OBJECT
  public:
    AudioSetupSubsystem(Program& program, QWidget& window, QAction* audioSetupMenu);

    void Start();
    void Stop();
    // Modal; OK restarts the sound engine with the new choice.
    void ShowAudioSetup();

  private:
    Program& program_;
    QWidget& window_;
};

}  // namespace oq
