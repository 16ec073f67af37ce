#include "setup_files/file_subsystem.h"

#include "engine/program.h"
#include "engine/program_events.h"
#include "setup_files/file_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace oq {

FileSubsystem::FileSubsystem(Program& program, MidiInputGate& midiIn, QWidget& window,
                             const FileMenu& menu)
    : commands_(std::make_unique<FileCommands>(program.context, program.channels, program.names,
                                               midiIn, program.prompts, program.settings,
                                               program.events)),
      window_(window) {
    FileCommands& commands = *commands_;
    connect(menu.newFile, &QAction::triggered, this, [&commands] { commands.New(); });
    connect(menu.open, &QAction::triggered, this, [&commands] { commands.Open(); });
    connect(menu.openRecent, &QMenu::aboutToShow, this,
            [this, recent = menu.openRecent] { ListRecentFiles(*recent); });
    connect(menu.save, &QAction::triggered, this, [&commands] { commands.Save(); });
    connect(menu.saveAs, &QAction::triggered, this, [&commands] { commands.SaveAs(); });
    connect(menu.exit, &QAction::triggered, this, [&commands] { commands.Exit(); });
    connect(&program.events, &ProgramEvents::currentFileChanged, this,
            [this](const QString& path) { window_.setWindowTitle(FileCommands::TitleFor(path)); });
    connect(&program.events, &ProgramEvents::closeRequested, this, [this] { window_.close(); });
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
}

FileSubsystem::~FileSubsystem() {
    window_.removeEventFilter(this);
}

bool FileSubsystem::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    if (event->type() == QEvent::Close && !commands_->CloseAllowed()) {
        event->ignore();
        return true;
    }
    return TakeDrop(event);
}

void FileSubsystem::ListRecentFiles(QMenu& menu) {
    menu.clear();
    const QStringList files = commands_->RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString shown = QDir::toNativeSeparators(path);
        QAction* item = menu.addAction(tr("&%1 %2").arg(i + 1).arg(shown.replace(u'&', "&&")));
        connect(item, &QAction::triggered, this, [this, path] { commands_->OpenFile(path); });
    }
    if (files.isEmpty()) menu.addAction(tr("No recent files"))->setEnabled(false);
}

// One local file whose name ends in .set; the pads take the sound files.
bool FileSubsystem::TakeDrop(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    const QString path = urls.size() == 1 ? urls[0].toLocalFile() : QString();
    if (!path.endsWith(QLatin1String(".set"), Qt::CaseInsensitive)) {
        drop->ignore();
        return false;
    }
    drop->acceptProposedAction();
    // The drag's source waits for the drop to end: the file opens once it has.
    if (type == QEvent::Drop) {
        QMetaObject::invokeMethod(
            this, [this, path] { commands_->OpenFile(path); }, Qt::QueuedConnection);
    }
    return true;
}

}  // namespace oq
