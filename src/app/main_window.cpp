/*
 * Builds the main window's frame: six top-level menus handed to a MenuBar for the subsystems to
 * fill, a vertical stack of panels as the central widget, and a status bar with two permanent
 * labels. follow() ties ProgramEvents signals to the status bar, and the getters read back what it
 * shows.
 */
#include "app/main_window.h"

#include "components/widgets/menu_bar.h"
#include "engine/program_events.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace oq {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmRecorder"));
    setWindowTitle(untitledCaption());
    buildMenus();

    auto* central = new QWidget(this);
    panels_ = new QVBoxLayout(central);
    panels_->setContentsMargins(8, 8, 8, 4);
    panels_->setSpacing(6);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("InfoStatusBar"));
    midiStatus_ = new QLabel(this);
    // A right margin of two average character widths keeps the MIDI text from running into the
    // device summary added after it.
    midiStatus_->setContentsMargins(0, 0, fontMetrics().averageCharWidth() * 2, 0);
    statusBar()->addPermanentWidget(midiStatus_);
    deviceSummary_ = new QLabel(this);
    statusBar()->addPermanentWidget(deviceSummary_);
}

QString MainWindow::untitledCaption() {
    return tr("Tarvik Radio - Orvelle Quindara - Untitled");
}

MainWindow::~MainWindow() = default;

// The menus in their order; "Edit Audio" is shown only in edit mode.
void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QMenu* editAudio = menuBar()->addMenu(tr("&Edit Audio"));
    editAudio->setObjectName(QStringLiteral("mnuEditAudio"));
    QMenu* settings = menuBar()->addMenu(tr("&Settings"));
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QMenu* control = menuBar()->addMenu(tr("&Control"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    menus_ =
        std::make_unique<MenuBar>(MenuBar{*file, *editAudio, *settings, *tools, *control, *help});
}

void MainWindow::addPanel(QWidget* panel, int stretch) {
    panels_->addWidget(panel, stretch);
}

void MainWindow::follow(ProgramEvents& events) {
    connect(&events, &ProgramEvents::statusText, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(&events, &ProgramEvents::midiStatusText, midiStatus_, &QLabel::setText);
    connect(&events, &ProgramEvents::audioDeviceChanged, deviceSummary_, &QLabel::setText);
}

QString MainWindow::statusText() const {
    return statusBar()->currentMessage();
}

QString MainWindow::deviceSummary() const {
    return deviceSummary_->text();
}

QString MainWindow::midiStatus() const {
    return midiStatus_->text();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Accepted without asking, so every close event that reaches the window emits closed().
    event->accept();
    emit closed();
}

}  // namespace oq
