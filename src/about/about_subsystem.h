#pragma once

#include "engine/subsystem.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

class QWidget;

namespace oq {

class AboutBox;
struct Program;

// Help > About, and the splash the program starts under.
class AboutSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    AboutSubsystem(Program& program, QWidget& window);

    void addMenuEntries(MenuBar& menus) override;

    // Returns once the splash is on screen; its minimum time counts from `since`.
    static std::unique_ptr<AboutBox> showSplash(const QElapsedTimer* since);
    // Stays until OK.
    void showAbout();

  private:
    QWidget& window_;
};

}  // namespace oq
