#include "recorder/edit_commands.h"

#include "engine/program_events.h"
#include "recorder/choice_dialogs.h"
#include "recorder/take_editor.h"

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
        {"Undo", "Undo", true, edit(&TakeEditor::Undo)},
        {"Cut", "Cut", true, edit(&TakeEditor::Cut)},
        {"Copy", "Copy", true, edit(&TakeEditor::Copy)},
        {"Paste", "Paste", true, edit(&TakeEditor::Paste)},
        {"SelectAll", "Select All", true, edit(&TakeEditor::SelectAll)},
        {"Deselect", "Deselect", true, edit(&TakeEditor::Deselect)},
        {"Delete", "Delete", true, edit(&TakeEditor::Delete)},
        {"SilenceSelectedRegion", "Silence", true, edit(&TakeEditor::SilenceSelectedRegion)},
        {"InsertSilence", "Insert Silence", true,
         [&editor, dialogParent] {
             if (const auto seconds = AskSilenceSeconds(dialogParent))
                 editor.InsertSilence(*seconds);
         }},
        {"Volume", "Volume", true,
         [&editor, dialogParent] {
             if (const auto factor = AskAmplifyFactor(dialogParent)) editor.Amplify(*factor);
         }},
        {"FadeIn", "Fade In", true, edit(&TakeEditor::FadeIn)},
        {"FadeOut", "Fade Out", true, edit(&TakeEditor::FadeOut)},
        {"Reverse", "Reverse", true, edit(&TakeEditor::Reverse)},
        {"ZoomIn", "Zoom In", true, view(View::ZoomIn)},
        {"ZoomOut", "Zoom Out", true, view(View::ZoomOut)},
        {"PanLeft", "Pan Left", true, view(View::ScrollLeft)},
        {"PanRight", "Pan Right", true, view(View::ScrollRight)},
        {"ShowAll", "Show All", false, edit(&TakeEditor::ShowAll)},
    };
    // While a take loads the editor still holds the one before: nothing may edit that.
    for (EditCommand& command : commands) {
        command.run = [&editor, run = std::move(command.run)] {
            if (!editor.loading()) run();
        };
    }
    return commands;
}

}  // namespace oq
