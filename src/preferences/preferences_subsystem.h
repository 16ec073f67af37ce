#pragma once

#include "engine/subsystem.h"
#include "preferences/startup_options.h"

#include <QObject>

class QWidget;

namespace oq {

class StartupOptionsDialog;
struct Program;

// Settings > "Preferences": the start-up defaults in their dialog, made afresh at each opening
// so that it shows the current values.
class PreferencesSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    PreferencesSubsystem(Program& program, QWidget& window);

    void addMenuEntries(MenuBar& menus) override;

    // The dialog, not yet shown; the caller runs it.
    StartupOptionsDialog* makePreferencesDialog();
    // Shows it modally and returns when it has closed.
    void showPreferences();

  private:
    Program& program_;
    QWidget& window_;
    StartupOptions options_;
};

}  // namespace oq
