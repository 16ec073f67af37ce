#include "setup_files/file_subsystem.h"

#include "engine/program.h"
#include "engine/program_events.h"
#include "setup_files/file_commands.h"

#include <QAction>
#include <QCloseEvent>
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
    connect(menu.save, &QAction::triggered, this, [&commands] { commands.Save(); });
    connect(menu.saveAs, &QAction::triggered, this, [&commands] { commands.SaveAs(); });
    connect(menu.exit, &QAction::triggered, this, [&commands] { commands.Exit(); });
    connect(&program.events, &ProgramEvents::currentFileChanged, this,
            [this](const QString& path) { window_.setWindowTitle(FileCommands::TitleFor(path)); });
    connect(&program.events, &ProgramEvents::closeRequested, this, [this] { window_.close(); });
    window_.installEventFilter(this);
}

FileSubsystem::~FileSubsystem() {
    window_.removeEventFilter(this);
}

bool FileSubsystem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close && !commands_->CloseAllowed()) {
        event->ignore();
        return true;
    }
    return false;
}

}  // namespace oq
