#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

namespace oq {

// The main window's menus in their order on the menu bar. The window makes them empty; each
// subsystem adds its own entries (`Subsystem::addMenuEntries`), in the order the shell builds
// the subsystems, which is therefore the order of the entries within a menu.
struct MenuBar {
    QMenu& file;
    QMenu& editAudio;
    QMenu& settings;
    QMenu& tools;
    QMenu& control;
    QMenu& help;

    // An entry with the object name tests and accessibility find it by, and its caption
    // (translated by the caller).
    static QAction* addEntry(QMenu& menu, const QString& objectName, const QString& caption,
                             const QKeySequence& shortcut = {});
    static QMenu* addSubmenu(QMenu& menu, const QString& objectName, const QString& title);
    // The entries added next form a group of their own, set apart from those before them.
    static void startGroup(QMenu& menu);
};

}  // namespace oq
