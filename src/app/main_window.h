#pragma once

#include <QMainWindow>

#include <memory>

class QVBoxLayout;
class QLabel;
class QMenu;

namespace oq {

struct MenuBar;
class ProgramEvents;

// The main window, frmRecorder: it hosts the menus (each subsystem adds its own entries), the
// panels the subsystems make (the pads over the on-screen keyboard, the places of the recorder and
// the metronome) and the status bar, which follows the program's events. It holds no program logic.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    static QString untitledCaption();

    // Places a panel below those placed before it.
    void addPanel(QWidget* panel, int stretch = 0);
    // The status bar shows the notices, the MIDI ports' state and the sound device.
    void follow(ProgramEvents& events);

    QString statusText() const;
    QString deviceSummary() const;  // "JACK 48 kHz 5.3 ms" at the right end of the status bar
    QString midiStatus() const;     // beside it, so neither hides the other

    // The menus, empty until the subsystems add their entries.
    MenuBar& menus() { return *menus_; }

  signals:
    // The window closed for good (the close checks, if any, let it).
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();

    std::unique_ptr<MenuBar> menus_;
    QVBoxLayout* panels_ = nullptr;
    QLabel* deviceSummary_ = nullptr;
    QLabel* midiStatus_ = nullptr;
};

}  // namespace oq
