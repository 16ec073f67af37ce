#pragma once

#include "engine/subsystem.h"

#include <QObject>

#include <memory>

class QMenu;
class QWidget;

namespace oq {

class FileCommands;
struct Program;

// The File menu: its commands, the window's title naming the arrangement, and the checks that
// run before the window closes by any means (Exit, the close box, the window manager). A setup
// file dropped on the window opens as File > Open Recent opens one.
class FileSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    FileSubsystem(Program& program, QWidget& window);
    ~FileSubsystem() override;

    void addMenuEntries(MenuBar& menus) override;

    FileCommands& commands() { return *commands_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void listRecentFiles(QMenu& menu);
    bool takeDrop(QEvent* event);

    std::unique_ptr<FileCommands> commands_;
    QWidget& window_;
};

}  // namespace oq
