/*
 * Ties FileCommands to the main window. It owns a FileCommands built from the Program's parts,
 * retitles the window on currentFileChanged and closes it on closeRequested. As the window's event
 * filter, it sends every close event through closeAllowed and turns a drag of one setup file into
 * openFile. The window must outlive this object, whose destructor removes the filter.
 */
#include "setup_files/file_subsystem.h"

#include "components/widgets/menu_bar.h"
#include "engine/program.h"
#include "setup_files/file_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace oq {

FileSubsystem::FileSubsystem(Program& program, QWidget& window)
    : commands_(std::make_unique<FileCommands>(program.context, program.channels, program.names,
                                               program.midiInGate, program.prompts,
                                               program.settings, program.events)),
      window_(window) {
    FileEvents& events = commands_->fileEvents();
    connect(&events, &FileEvents::currentFileChanged, this,
            [this](const QString& path) { window_.setWindowTitle(FileCommands::titleFor(path)); });
    connect(&events, &FileEvents::closeRequested, this, [this] { window_.close(); });
    // Without this the window receives no drag events, and takeDrop never runs.
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
}

FileSubsystem::~FileSubsystem() {
    window_.removeEventFilter(this);
}

void FileSubsystem::addMenuEntries(MenuBar& menus) {
    FileCommands& commands = *commands_;
    QMenu& file = menus.file;
    // The handlers hold commands by reference. Commands lives as long as commands_, and each
    // connection ends with this, its context object.
    auto entry = [this, &file](const char* name, const QString& caption,
                               const QKeySequence& shortcut, auto command) {
        connect(MenuBar::addEntry(file, QString::fromLatin1(name), caption, shortcut),
                &QAction::triggered, this, command);
    };
    entry("mnuNew", tr("New"), QKeySequence::New, [&commands] { commands.newFile(); });
    file.addSeparator();
    entry("mnuOpen", tr("Open"), QKeySequence::Open, [&commands] { commands.open(); });
    QMenu* recent = MenuBar::addSubmenu(file, QStringLiteral("mnuOpenRecent"), tr("Open &Recent"));
    // The submenu is rebuilt each time it opens, so it shows files saved or opened since it was
    // last shown.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { listRecentFiles(*recent); });
    entry("mnuSave", tr("Save"), QKeySequence::Save, [&commands] { commands.save(); });
    file.addSeparator();
    entry("mnuSaveAs", tr("Save As"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
          [&commands] { commands.saveAs(); });
    file.addSeparator();
    entry("mnuExit", tr("Exit"), QKeySequence(QStringLiteral("Ctrl+Q")),
          [&commands] { commands.exit(); });
}

bool FileSubsystem::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    if (event->type() == QEvent::Close && !commands_->closeAllowed()) {
        // Ignoring the close event and returning true keeps the window open and stops the window's
        // own handling.
        event->ignore();
        return true;
    }
    return takeDrop(event);
}

void FileSubsystem::listRecentFiles(QMenu& menu) {
    menu.clear();
    const QStringList files = commands_->recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString shown = QDir::toNativeSeparators(path);
        // The digit gets the mnemonic, and each '&' in the path is doubled so it shows as itself:
        // a third entry "/a&b.set" becomes "&3 /a&&b.set".
        QAction* item = menu.addAction(tr("&%1 %2").arg(i + 1).arg(shown.replace(u'&', "&&")));
        connect(item, &QAction::triggered, this, [this, path] { commands_->openFile(path); });
    }
    if (files.isEmpty()) menu.addAction(tr("No recent files"))->setEnabled(false);
}

// One local file whose name ends in .set; the pads take the sound files.
bool FileSubsystem::takeDrop(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    // The cast holds for all three types, since drag-enter and drag-move events derive from
    // QDropEvent.
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    // Several URLs, or one that is not a local file, give an empty path, which the suffix test
    // then rejects.
    const QString path = urls.size() == 1 ? urls[0].toLocalFile() : QString();
    if (!path.endsWith(QLatin1String(".set"), Qt::CaseInsensitive)) {
        drop->ignore();
        // Returning false lets the window handle the drag itself.
        return false;
    }
    // Enter and move events must be accepted too, or the drop would not be offered.
    drop->acceptProposedAction();
    // The drag's source waits for the drop to end: the file opens once it has.
    if (type == QEvent::Drop) {
        QMetaObject::invokeMethod(
            this, [this, path] { commands_->openFile(path); }, Qt::QueuedConnection);
    }
    return true;
}

}  // namespace oq
