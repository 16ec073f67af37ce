#include "recorder/edit_commands.h"

#include "engine/program_events.h"
#include "recorder/choice_dialogs.h"
#include "recorder/take_editor.h"

#include <QCoreApplication>
#include <QWidget>

namespace oq {

QString EditCommand::buttonName() const {
    // The select-all button has always been spelt with a capital.
    return (name == QStringLiteral("SelectAll") ? QStringLiteral("Cmd") : QStringLiteral("cmd")) +
           name;
}

std::vector<EditCommand> EditCommands(TakeEditor& editor, ProgramEvents& events,
                                      QWidget* dialogParent) {
    auto edit = [&editor](void (TakeEditor::*command)()) {
        return [&editor, command] { (editor.*command)(); };
    };
    auto view = [&events](ProgramEvents::WaveViewCommand command) {
        return [&events, command] { emit events.waveViewCommand(command); };
    };
    using View = ProgramEvents::WaveViewCommand;
    std::vector<EditCommand> commands{
        {"Undo", QT_TRANSLATE_NOOP("oq::EditCommands", "Undo"), true, edit(&TakeEditor::Undo)},
        {"Cut", QT_TRANSLATE_NOOP("oq::EditCommands", "Cut"), true, edit(&TakeEditor::Cut)},
        {"Copy", QT_TRANSLATE_NOOP("oq::EditCommands", "Copy"), true, edit(&TakeEditor::Copy)},
        {"Paste", QT_TRANSLATE_NOOP("oq::EditCommands", "Paste"), true, edit(&TakeEditor::Paste)},
        {"SelectAll", QT_TRANSLATE_NOOP("oq::EditCommands", "Select All"), true,
         edit(&TakeEditor::SelectAll)},
        {"Deselect", QT_TRANSLATE_NOOP("oq::EditCommands", "Deselect"), true,
         edit(&TakeEditor::Deselect)},
        {"Delete", QT_TRANSLATE_NOOP("oq::EditCommands", "Delete"), true,
         edit(&TakeEditor::Delete)},
        {"SilenceSelectedRegion", QT_TRANSLATE_NOOP("oq::EditCommands", "Silence"), true,
         edit(&TakeEditor::SilenceSelectedRegion)},
        {"InsertSilence", QT_TRANSLATE_NOOP("oq::EditCommands", "Insert Silence"), true,
         [&editor, dialogParent] {
             if (const auto seconds = AskSilenceSeconds(dialogParent))
                 editor.InsertSilence(*seconds);
         }},
        {"Volume", QT_TRANSLATE_NOOP("oq::EditCommands", "Volume"), true,
         [&editor, dialogParent] {
             if (const auto factor = AskAmplifyFactor(dialogParent)) editor.Amplify(*factor);
         }},
        {"FadeIn", QT_TRANSLATE_NOOP("oq::EditCommands", "Fade In"), true,
         edit(&TakeEditor::FadeIn)},
        {"FadeOut", QT_TRANSLATE_NOOP("oq::EditCommands", "Fade Out"), true,
         edit(&TakeEditor::FadeOut)},
        {"Reverse", QT_TRANSLATE_NOOP("oq::EditCommands", "Reverse"), true,
         edit(&TakeEditor::Reverse)},
        {"ZoomIn", QT_TRANSLATE_NOOP("oq::EditCommands", "Zoom In"), true, view(View::ZoomIn)},
        {"ZoomOut", QT_TRANSLATE_NOOP("oq::EditCommands", "Zoom Out"), true, view(View::ZoomOut)},
        {"PanLeft", QT_TRANSLATE_NOOP("oq::EditCommands", "Pan Left"), true,
         view(View::ScrollLeft)},
        {"PanRight", QT_TRANSLATE_NOOP("oq::EditCommands", "Pan Right"), true,
         view(View::ScrollRight)},
        {"ShowAll", QT_TRANSLATE_NOOP("oq::EditCommands", "Show All"), false,
         edit(&TakeEditor::ShowAll)},
    };
    const QStringList viewOnly{"Copy",    "SelectAll", "Deselect", "ZoomIn",
                               "ZoomOut", "PanLeft",   "PanRight"};
    // Only the take shown in edit mode is edited, and never while a take loads: the editor
    // still holds the one before.
    for (EditCommand& command : commands) {
        command.caption =
            QCoreApplication::translate("oq::EditCommands", command.caption.toUtf8().constData());
        command.changesWave = !viewOnly.contains(command.name);
        command.run = [&editor, run = std::move(command.run), wave = command.changesWave] {
            if (editor.allows(wave)) run();
        };
    }
    return commands;
}

}  // namespace oq
