#include "app/main_window.h"

#include "engine/program_events.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace oq {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmRecorder"));
    setWindowTitle(UntitledCaption());
    BuildMenus();

    auto* central = new QWidget(this);
    panels_ = new QVBoxLayout(central);
    panels_->setContentsMargins(8, 8, 8, 4);
    panels_->setSpacing(6);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("InfoStatusBar"));
    midiStatus_ = new QLabel(this);
    midiStatus_->setContentsMargins(0, 0, fontMetrics().averageCharWidth() * 2, 0);
    statusBar()->addPermanentWidget(midiStatus_);
    deviceSummary_ = new QLabel(this);
    statusBar()->addPermanentWidget(deviceSummary_);
}

QString MainWindow::UntitledCaption() {
    return tr("Tarvik Radio - Orvelle Quindara - Untitled");
}

void MainWindow::BuildMenus() {
    auto action = [this](QMenu* menu, const QString& name, const char* caption,
                         QKeySequence shortcut = {}, bool enabled = true) {
        QAction* item = menu->addAction(tr(caption));
        item->setObjectName(name);
        item->setShortcut(shortcut);
        item->setEnabled(enabled);
        return item;
    };
    // Entries whose windows come later are present but disabled.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    mnuNew = action(file, "mnuNew", QT_TR_NOOP("New"), QKeySequence::New);
    file->addSeparator();
    mnuOpen = action(file, "mnuOpen", QT_TR_NOOP("Open"), QKeySequence::Open);
    mnuOpenRecent = file->addMenu(tr("Open &Recent"));
    mnuOpenRecent->setObjectName(QStringLiteral("mnuOpenRecent"));
    mnuSave = action(file, "mnuSave", QT_TR_NOOP("Save"), QKeySequence::Save);
    file->addSeparator();
    mnuSaveAs = action(file, "mnuSaveAs", QT_TR_NOOP("Save As"),
                       QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    file->addSeparator();
    mnuExit = action(file, "mnuExit", QT_TR_NOOP("Exit"), QKeySequence(QStringLiteral("Ctrl+Q")));

    QMenu* edit = menuBar()->addMenu(tr("&Edit Audio"));
    edit->setObjectName(QStringLiteral("mnuEditAudio"));
    mnuEditAudio = edit;
    const char* const editItems[] = {QT_TR_NOOP("Undo"),
                                     nullptr,
                                     QT_TR_NOOP("Cut"),
                                     QT_TR_NOOP("Copy"),
                                     QT_TR_NOOP("Paste"),
                                     nullptr,
                                     QT_TR_NOOP("Select All"),
                                     QT_TR_NOOP("Deselect"),
                                     nullptr,
                                     QT_TR_NOOP("Delete"),
                                     nullptr,
                                     QT_TR_NOOP("Silence Selected Region"),
                                     QT_TR_NOOP("Insert Silence"),
                                     nullptr,
                                     QT_TR_NOOP("Volume"),
                                     nullptr,
                                     QT_TR_NOOP("Fade In"),
                                     QT_TR_NOOP("Fade Out"),
                                     nullptr,
                                     QT_TR_NOOP("Reverse"),
                                     nullptr,
                                     QT_TR_NOOP("Zoom In"),
                                     QT_TR_NOOP("Zoom Out"),
                                     QT_TR_NOOP("Pan Left"),
                                     QT_TR_NOOP("Pan Right")};
    for (const char* item : editItems) {
        if (!item) {
            edit->addSeparator();
            continue;
        }
        QString name = QStringLiteral("mnu") + QString::fromLatin1(item).remove(u' ');
        action(edit, name, item, {}, false);
    }

    QMenu* settings = menuBar()->addMenu(tr("&Settings"));
    mnuMidiSetup = action(settings, "mnuMidiSetup", QT_TR_NOOP("MIDI Setup"), {}, false);
    mnuAudioSetup = action(settings, "mnuAudioSetup", QT_TR_NOOP("Audio Setup"), {}, false);
    settings->addSeparator();
    mnuGlobalInstrumentChange = action(settings, "mnuGlobalInstrumentChange",
                                       QT_TR_NOOP("Global Instrument Change"), {}, false);
    QMenu* transpose = settings->addMenu(tr("Global MIDI Transpose"));
    transpose->setObjectName(QStringLiteral("mnuGlobalMidiTranspose"));
    mnuTransposeDown =
        action(transpose, "mnuTransposeDown", QT_TR_NOOP("Tranpose Semitone Down"), Qt::Key_F5);
    mnuTransposeUp =
        action(transpose, "mnuTransposeUp", QT_TR_NOOP("Transpose Semitone Up"), Qt::Key_F6);
    QMenu* velocity = settings->addMenu(tr("Global MIDI Velocity Change"));
    velocity->setObjectName(QStringLiteral("mnuGlobalMidiVelocityChange"));
    mnuMidiVelocityDown = action(velocity, "mnuMidiVelocityDown", QT_TR_NOOP("Down"), Qt::Key_F7);
    mnuMidiVelocityUp = action(velocity, "mnuMidiVelocityUp", QT_TR_NOOP("Up"), Qt::Key_F8);
    settings->addSeparator();
    mnuSoundcardVolumes =
        action(settings, "mnuSoundcardVolumes", QT_TR_NOOP("Soundcard Volumes"), Qt::Key_F9, false);
    mnuShowSoundcardMixer =
        action(settings, "mnuShowSoundcardMixer", QT_TR_NOOP("Show Soundcard Mixer"), {}, false);
    settings->addSeparator();
    mnuPreferences = action(settings, "mnuPreferences", QT_TR_NOOP("Preferences"), {}, false);

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    mnuAudioFileConversion =
        action(tools, "mnuAudioFileConversion", QT_TR_NOOP("Audio File Conversion"), {}, false);

    QMenu* control = menuBar()->addMenu(tr("&Control"));
    mnuRecord = action(control, "mnuRecord", QT_TR_NOOP("Record"), {}, false);
    mnuAllSoundsOff = action(control, "mnuAllSoundsOff", QT_TR_NOOP("All Sounds Off"));
    mnuMetronome = action(control, "mnuMetronome", QT_TR_NOOP("Metronome"), Qt::Key_F12, false);
    mnuMetronome->setCheckable(true);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    mnuAbout = action(help, "mnuAbout", QT_TR_NOOP("About"));
}

void MainWindow::AddPanel(QWidget* panel, int stretch) {
    panels_->addWidget(panel, stretch);
}

void MainWindow::Follow(ProgramEvents& events) {
    connect(&events, &ProgramEvents::statusText, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(&events, &ProgramEvents::midiStatusText, midiStatus_, &QLabel::setText);
    connect(&events, &ProgramEvents::audioDeviceChanged, deviceSummary_, &QLabel::setText);
}

QString MainWindow::StatusText() const {
    return statusBar()->currentMessage();
}

QString MainWindow::DeviceSummary() const {
    return deviceSummary_->text();
}

QString MainWindow::MidiStatus() const {
    return midiStatus_->text();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

}  // namespace oq
