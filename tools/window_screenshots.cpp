// Takes a picture of each window the menus open: the real program over test backends, each menu
// entry triggered in turn, the window it opened grabbed and closed again. Run with
// QT_QPA_PLATFORM=offscreen; nothing needs a sound card or a display.
//   oq-window-screenshots [--language de] <folder> <menu entry object name>=<file name> ...
#include "tool_backends.h"

#include "app/application.h"
#include "app/main_window.h"
#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/dark_theme.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>

#include <cstdio>

using namespace oq;

namespace {

QWidget* openedWindow(const QWidget& mainWindow) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != &mainWindow && widget->isVisible() && widget->isWindow()) return widget;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    ToolProgram tool;
    QApplication app(argc, argv);
    applyDarkTheme(app);
    Translations translations;
    if (!takeLanguageOption(argc, argv, translations)) return 2;
    if (argc < 3) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const auto started = tool.start(std::make_unique<AudioEngine>(
        std::make_unique<OfflineAudioDevice>(), std::make_unique<OfflineAudioDevice>()));
    Application& program = *started;
    MainWindow& window = program.window();
    wait(300);

    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const QStringList pair = QString::fromLocal8Bit(argv[i]).split(u'=');
        auto* action = pair.size() == 2 ? window.findChild<QAction*>(pair[0]) : nullptr;
        if (!action) {
            std::fprintf(stderr, "no menu entry '%s'\n", argv[i]);
            ++failures;
            continue;
        }
        const QString file = out.filePath(pair[1]);
        bool saved = false;
        // A modal window runs its own loop inside trigger(); the picture is taken from there.
        QTimer::singleShot(500, [&] {
            if (QWidget* opened = openedWindow(window)) {
                saved = opened->grab().save(file);
                if (auto* dialog = qobject_cast<QDialog*>(opened)) {
                    dialog->reject();
                } else {
                    opened->close();
                }
            }
        });
        action->trigger();
        wait(700);
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), saved ? "written" : "nothing opened");
        failures += saved ? 0 : 1;
    }
    program.shutdown();
    return failures == 0 ? 0 : 1;
}
