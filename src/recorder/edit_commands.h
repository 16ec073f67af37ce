#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace oq {

class ProgramEvents;
class TakeEditor;

// One command of edit mode, reachable from its button in frameAudioTools ("cmd" + name) and,
// where it has one, from its item of the menu "Edit Audio" ("mnu" + name).
struct EditCommand {
    QString name;  // "Cut", "SilenceSelectedRegion", ...
    QString caption;
    bool inMenu;
    std::function<void()> run;
    // False for the commands that only move the view or the selection (or copy it), which may
    // act while the take plays.
    bool changesWave = true;

    QString buttonName() const;
    QString menuName() const { return QStringLiteral("mnu") + name; }
};

// Every edit command in the order of the buttons. The volume and silence dialogs open over
// `dialogParent`; the view's commands go out as the program's events.
std::vector<EditCommand> editCommands(TakeEditor& editor, ProgramEvents& events,
                                      QWidget* dialogParent);

}  // namespace oq
