#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace oq {

class ComputerKeyboard;
class KeyReleaseFilter;
class PadsPanel;

// The computer keyboard's way into the pads: every key event of the application passes here
// first, so a focused control in the main window never keeps a note key to itself (dialogs'
// own text fields keep theirs). When the window stops seeing keys and the mouse (a modal window
// opened, or it lost the activation) every held note ends as its release would.
class ComputerKeyInput : public QObject {
    Q_OBJECT
  public:
    ComputerKeyInput(QWidget& window, ComputerKeyboard& keyboard, PadsPanel& panel);
    ~ComputerKeyInput() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void releaseHeldInput();

    QWidget& window_;
    ComputerKeyboard& keyboard_;
    PadsPanel& panel_;
    std::unique_ptr<KeyReleaseFilter> keyFilter_;
};

}  // namespace oq
