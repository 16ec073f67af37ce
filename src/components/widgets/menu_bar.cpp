/*
 * Adds named actions, named submenus and group separators to the main window's menus; the menu
 * takes ownership of each action and submenu it creates.
 */
#include "components/widgets/menu_bar.h"

#include <QMenu>

namespace oq {

QAction* MenuBar::addEntry(QMenu& menu, const QString& objectName, const QString& caption,
                           const QKeySequence& shortcut) {
    QAction* entry = menu.addAction(caption);
    entry->setObjectName(objectName);
    entry->setShortcut(shortcut);
    return entry;
}

QMenu* MenuBar::addSubmenu(QMenu& menu, const QString& objectName, const QString& title) {
    QMenu* submenu = menu.addMenu(title);
    submenu->setObjectName(objectName);
    return submenu;
}

void MenuBar::startGroup(QMenu& menu) {
    // An empty menu gets no leading separator, so the first group in it starts at the top.
    if (!menu.isEmpty()) menu.addSeparator();
}

}  // namespace oq
