#include "recorder/recorder_subsystem.h"

#include "components/prompts/prompts.h"
#include "components/widgets/menu_bar.h"
#include "engine/note_slots.h"
#include "engine/program.h"
#include "engine/program_events.h"
#include "recorder/edit_commands.h"
#include "recorder/recorder.h"
#include "recorder/recorder_panel.h"
#include "recorder/take_editor.h"
#include "recorder/take_store.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace oq {

RecorderSubsystem::RecorderSubsystem(Program& program, QWidget& window)
    : window_(window), program_(program) {
    takes_ = std::make_unique<TakeStore>(TakeStore::defaultBase());
    openTakeFolder();
    recorder_ = std::make_unique<Recorder>(program.context, program.events, program.prompts,
                                           *takes_, program.audio);
    panel_ = new RecorderPanel(*recorder_, program.events, &window);

    Recorder& recorder = *recorder_;
    // Redo has no item of its own in the menu, only its keys, which act when Undo's would.
    auto* redo = new QAction(tr("Redo"), panel_);
    redo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    redo->setShortcutContext(Qt::WindowShortcut);
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, this, [&editor = recorder.editor()] {
        if (editor.allows(true)) editor.redo();
    });
    connect(&recorder, &Recorder::editCommandsEnabled, redo,
            [redo](bool, bool edit) { redo->setEnabled(edit); });
    panel_->addAction(redo);
    connect(&program.events, &ProgramEvents::playOrStopRequested, this,
            [&recorder, &context = program.context] {
                if (context.Recording || context.Playing) {
                    recorder.stop();
                } else {
                    recorder.play();
                }
            });
    // Start-up ends by selecting the first take, which is empty: capture mode.
    recorder.selectTake(0);
    window_.installEventFilter(this);
}

// "Edit Audio" holds the edit commands of the buttons, in their order and groups, each acting
// when its button does; Control > "Record" records as the button does.
void RecorderSubsystem::addMenuEntries(MenuBar& menus) {
    Recorder& recorder = *recorder_;
    const QStringList groupStarts{"Cut",    "SelectAll", "Delete",  "SilenceSelectedRegion",
                                  "Volume", "FadeIn",    "Reverse", "ZoomIn"};
    for (const EditCommand& command : editCommands(recorder.editor(), program_.events, &window_)) {
        if (!command.inMenu) continue;
        if (groupStarts.contains(command.name)) menus.editAudio.addSeparator();
        const QString caption = command.name == QStringLiteral("SilenceSelectedRegion")
                                    ? tr("Silence Selected Region")
                                    : command.caption;
        QAction* item = MenuBar::addEntry(menus.editAudio, command.menuName(), caption);
        item->setEnabled(false);
        if (command.name == QStringLiteral("Undo")) item->setShortcut(QKeySequence::Undo);
        connect(item, &QAction::triggered, this, command.run);
        connect(&recorder, &Recorder::editCommandsEnabled, item,
                [item, wave = command.changesWave](bool view, bool edit) {
                    item->setEnabled(wave ? edit : view);
                });
    }
    QAction* editAudio = menus.editAudio.menuAction();
    editAudio->setVisible(recorder.editMenuShown());
    connect(&recorder, &Recorder::audioEditMenuShown, editAudio, &QAction::setVisible);
    connect(MenuBar::addEntry(menus.control, QStringLiteral("mnuRecord"), tr("Record")),
            &QAction::triggered, this, [&recorder] { recorder.record(); });
}

RecorderSubsystem::~RecorderSubsystem() {
    window_.removeEventFilter(this);
    delete panel_;
}

// The take folder is this instance's alone; what a crashed run left in it is moved aside, and
// the rest of the eight files is cleaned up.
void RecorderSubsystem::openTakeFolder() {
    const QString failure = takes_->open();
    if (!failure.isEmpty()) {
        // Recording still works, into a folder of its own that goes with the program.
        const QString fallback = QDir::temp().filePath(
            QStringLiteral("Orvelle Quindara takes %1").arg(QCoreApplication::applicationPid()));
        takes_ = std::make_unique<TakeStore>(fallback);
        takes_->open();
        startupNotice_ = failure;
        return;
    }
    const QString recovered = takes_->recoverLeftovers();
    takes_->CleanUpTempWaves();
    if (!recovered.isEmpty()) {
        startupNotice_ = tr("Recordings left from a run that ended unexpectedly were kept in:\n%1")
                             .arg(QDir::toNativeSeparators(recovered));
    }
}

void RecorderSubsystem::keepUnsavedTakes() {
    recorder_->stop();
    recorder_->editor().waitForPendingSave();
    takes_->leaveForRecovery(program_.context.RecordingUnsaved);
}

bool RecorderSubsystem::eventFilter(QObject* watched, QEvent* event) {
    // The close checks let the window go: the take file gets its last edit before anything else.
    if (watched == &window_ && event->type() == QEvent::Close && event->isAccepted())
        recorder_->editor().waitForPendingSave();
    if (watched == &window_ && event->type() == QEvent::Show && !startupNotice_.isEmpty()) {
        QTimer::singleShot(0, this, [this, text = std::exchange(startupNotice_, QString())] {
            program_.prompts.message(notice(text, PromptIcon::Information));
        });
    }
    return false;
}

}  // namespace oq
