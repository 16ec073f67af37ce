#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>

class QTimer;

namespace oq {

// frmAbout: the program's name, version and what it does. At start-up it is the splash screen:
// it stays while the program gets ready, at least long enough to be read, and goes at once on a
// key or a click. From the Help menu it stays until "OK" (or Escape, or the close box). Each
// showing builds a new box.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    enum class Mode { Splash, About };

    explicit AboutBox(Mode mode, QWidget* parent = nullptr);

    // Shows the splash, modal, and returns once it has been drawn on screen, so that work
    // which keeps the event loop busy can run while it shows. Its minimum time counts from
    // `since` (the program's start), or else from when it is seen.
    void showSplash(const QElapsedTimer* since = nullptr);
    // The work is done: closes the splash once `minimumMilliseconds` have passed, or at once on
    // a key or a click, and returns when it is gone.
    void closeSplashWhenReady(int minimumMilliseconds);

    // The program's picture, drawn at any size: for the window and the box alike.
    static QIcon programIcon();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  signals:
    void painted();

  private:
    Mode mode_;
    QTimer* timerAbout_;
    QElapsedTimer shownFor_;
    bool painted_ = false;
};

}  // namespace oq
