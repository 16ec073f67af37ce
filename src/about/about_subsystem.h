#pragma once

#include <QObject>

#include <memory>

class QAction;
class QWidget;

namespace oq {

class AboutBox;

// Help > About, and the splash the program starts under.
class AboutSubsystem : public QObject {
    Q_OBJECT
  public:
    AboutSubsystem(QWidget& window, QAction* aboutMenu);

    // Returns once the splash is on screen.
    static std::unique_ptr<AboutBox> ShowSplash();
    // Stays until OK.
    void ShowAbout();

  private:
    QWidget& window_;
};

}  // namespace oq
