// Takes docs/preferences.png: the "Startup Defaults" dialog over the real program on test
// backends, with a few values changed from the defaults (run with QT_QPA_PLATFORM=offscreen).
#include "tool_backends.h"

#include "app/application.h"
#include "app/main_window.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/dark_theme.h"
#include "preferences/preferences_subsystem.h"
#include "preferences/startup_options_dialog.h"

#include <QApplication>
#include <QDir>
#include <QSpinBox>
#include <QTimer>

using namespace oq;

int main(int argc, char** argv) {
    ToolProgram tool;
    QApplication app(argc, argv);
    applyDarkTheme(app);
    Translations translations;  // "--language de" first: the window in German
    if (!takeLanguageOption(argc, argv, translations)) return 2;
    if (argc < 2) return 2;
    const auto started = tool.start();
    Application& program = *started;

    StartupOptionsDialog* dialog =
        program.subsystem<PreferencesSubsystem>().makePreferencesDialog();
    dialog->spinMidiPatch->setValue(48);
    dialog->spinMidiMetronome->setValue(42);
    dialog->spinMidiMainVolume->setValue(96);
    dialog->show();
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    return dialog->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
