/*
 * Builds edit mode's command list: a name, a translated caption, a menu flag and an action for
 * each command. Most actions call a TakeEditor member. Insert Silence and Volume first ask for a
 * number in a dialog. The zoom and pan commands emit `waveViewCommand` through ProgramEvents,
 * which EditPage turns into WaveView calls. After the list is built, every action is wrapped so
 * that it asks `editor.allows` at the moment it runs. The closures hold `editor` and `events` by
 * reference, so both must outlive the returned commands.
 */
#include "recorder/edit_commands.h"

#include "engine/program_events.h"
#include "recorder/choice_dialogs.h"
#include "recorder/take_editor.h"

#include <QCoreApplication>
#include <QWidget>

namespace oq {

// For example, "Cut" becomes "cmdCut" and "SelectAll" becomes "CmdSelectAll".
QString EditCommand::buttonName() const {
    // The select-all button has always been spelt with a capital.
    return (name == QStringLiteral("SelectAll") ? QStringLiteral("Cmd") : QStringLiteral("cmd")) +
           name;
}

std::vector<EditCommand> editCommands(TakeEditor& editor, ProgramEvents& events,
                                      QWidget* dialogParent) {
    // Turns a pointer to a no-argument TakeEditor member into a closure that calls it on `editor`.
    auto edit = [&editor](void (TakeEditor::*command)()) {
        return [&editor, command] { (editor.*command)(); };
    };
    // The chosen view command is captured by value, so each closure emits its own command.
    auto view = [&events](ProgramEvents::WaveViewCommand command) {
        return [&events, command] { emit events.waveViewCommand(command); };
    };
    using View = ProgramEvents::WaveViewCommand;
    // The list order is the button order. ShowAll is the only entry kept out of the menu, and it
    // calls the editor rather than emitting a view event.
    std::vector<EditCommand> commands{
        {"Undo", QT_TRANSLATE_NOOP("oq::EditCommands", "Undo"), true, edit(&TakeEditor::undo)},
        {"Cut", QT_TRANSLATE_NOOP("oq::EditCommands", "Cut"), true, edit(&TakeEditor::cut)},
        {"Copy", QT_TRANSLATE_NOOP("oq::EditCommands", "Copy"), true, edit(&TakeEditor::copy)},
        {"Paste", QT_TRANSLATE_NOOP("oq::EditCommands", "Paste"), true, edit(&TakeEditor::paste)},
        {"SelectAll", QT_TRANSLATE_NOOP("oq::EditCommands", "Select All"), true,
         edit(&TakeEditor::selectAll)},
        {"Deselect", QT_TRANSLATE_NOOP("oq::EditCommands", "Deselect"), true,
         edit(&TakeEditor::deselect)},
        {"Delete", QT_TRANSLATE_NOOP("oq::EditCommands", "Delete"), true,
         edit(&TakeEditor::deleteSelection)},
        {"SilenceSelectedRegion", QT_TRANSLATE_NOOP("oq::EditCommands", "Silence"), true,
         edit(&TakeEditor::silenceSelectedRegion)},
        {"InsertSilence", QT_TRANSLATE_NOOP("oq::EditCommands", "Insert Silence"), true,
         [&editor, dialogParent] {
             // When the dialog is cancelled, nothing is inserted. Otherwise 1, 2 or 3 seconds are
             // passed on.
             if (const auto seconds = askSilenceSeconds(dialogParent))
                 editor.insertSilence(*seconds);
         }},
        {"Volume", QT_TRANSLATE_NOOP("oq::EditCommands", "Volume"), true,
         [&editor, dialogParent] {
             // The factor is 2, 3 or 4; cancelling leaves the take as it was.
             if (const auto factor = askAmplifyFactor(dialogParent)) editor.amplify(*factor);
         }},
        {"FadeIn", QT_TRANSLATE_NOOP("oq::EditCommands", "Fade In"), true,
         edit(&TakeEditor::fadeIn)},
        {"FadeOut", QT_TRANSLATE_NOOP("oq::EditCommands", "Fade Out"), true,
         edit(&TakeEditor::fadeOut)},
        {"Reverse", QT_TRANSLATE_NOOP("oq::EditCommands", "Reverse"), true,
         edit(&TakeEditor::reverse)},
        {"ZoomIn", QT_TRANSLATE_NOOP("oq::EditCommands", "Zoom In"), true, view(View::ZoomIn)},
        {"ZoomOut", QT_TRANSLATE_NOOP("oq::EditCommands", "Zoom Out"), true, view(View::ZoomOut)},
        {"PanLeft", QT_TRANSLATE_NOOP("oq::EditCommands", "Pan Left"), true,
         view(View::ScrollLeft)},
        {"PanRight", QT_TRANSLATE_NOOP("oq::EditCommands", "Pan Right"), true,
         view(View::ScrollRight)},
        {"ShowAll", QT_TRANSLATE_NOOP("oq::EditCommands", "Show All"), false,
         edit(&TakeEditor::showAll)},
    };
    // Every name not listed here, ShowAll and Undo included, is marked as changing the wave.
    const QStringList viewOnly{"Copy",    "SelectAll", "Deselect", "ZoomIn",
                               "ZoomOut", "PanLeft",   "PanRight"};
    // Only the take shown in edit mode is edited, and never while a take loads: the editor
    // still holds the one before.
    for (EditCommand& command : commands) {
        // The captions are translated once, when the list is built.
        command.caption =
            QCoreApplication::translate("oq::EditCommands", command.caption.toUtf8().constData());
        command.changesWave = !viewOnly.contains(command.name);
        // The original action is moved into the new closure, and `wave` is copied, so the
        // permission is checked on every call. A click that arrives after the commands were
        // disabled still does nothing when `allows` refuses.
        command.run = [&editor, run = std::move(command.run), wave = command.changesWave] {
            if (editor.allows(wave)) run();
        };
    }
    return commands;
}

}  // namespace oq
