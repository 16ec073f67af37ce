#pragma once

#include "engine/subsystem.h"
#include "recorder/recorder_panel.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace oq {

class Recorder;
class TakeStore;
struct Program;

// The recorder: its take folder (locked for this instance, with the takes a crash left behind
// recovered), the recording workflow and its panel, made a child of `window` for the shell to
// place, Control > "Record", and the menu "Edit Audio" that edit mode shows. The take folders
// lie in the per-user data folder.
class RecorderSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    RecorderSubsystem(Program& program, QWidget& window);
    ~RecorderSubsystem() override;

    void addMenuEntries(MenuBar& menus) override;

    Recorder& recorder() { return *recorder_; }
    RecorderPanel& panel() { return *panel_; }
    TakeStore& takes() { return *takes_; }
    // For an end without the close checks (a termination signal): the take being recorded is
    // closed whole, and the takes not saved yet are left where the next start recovers them.
    void keepUnsavedTakes();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void openTakeFolder();

    std::unique_ptr<TakeStore> takes_;
    std::unique_ptr<Recorder> recorder_;
    QPointer<RecorderPanel> panel_;
    QWidget& window_;
    Program& program_;
    // Told once the window first shows, so the message is not lost behind the splash.
    QString startupNotice_;
};

}  // namespace oq
