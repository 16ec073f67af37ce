#pragma once

#include <QElapsedTimer>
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

    // Returns once the splash is on screen; its minimum time counts from `since`.
    static std::unique_ptr<AboutBox> ShowSplash(const QElapsedTimer* since);
    // Stays until OK.
    void ShowAbout();

  private:
    QWidget& window_;
};

}  // namespace oq
