/*
 * Hooks the Preferences entry of the Settings menu to a modal start-up defaults dialog, built on
 * one StartupOptions that lives as long as the subsystem and is shared by every dialog made from
 * it.
 */
#include "preferences/preferences_subsystem.h"

#include "components/widgets/menu_bar.h"
#include "engine/program.h"
#include "preferences/startup_options_dialog.h"

#include <QAction>

namespace oq {

PreferencesSubsystem::PreferencesSubsystem(Program& program, QWidget& window)
    : program_(program), window_(window), options_(program) {}

void PreferencesSubsystem::addMenuEntries(MenuBar& menus) {
    MenuBar::startGroup(menus.settings);
    connect(MenuBar::addEntry(menus.settings, QStringLiteral("mnuPreferences"), tr("Preferences")),
            &QAction::triggered, this, &PreferencesSubsystem::showPreferences);
}

StartupOptionsDialog* PreferencesSubsystem::makePreferencesDialog() {
    auto* dialog = new StartupOptionsDialog(options_, program_.names, &window_);
    // Qt deletes the dialog once it closes, so each opening builds and loads a fresh one.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

void PreferencesSubsystem::showPreferences() {
    makePreferencesDialog()->exec();
}

}  // namespace oq
