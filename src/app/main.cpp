#include "about/about_box.h"
#include "app/application.h"
#include "app/command_line.h"
#include "app/termination_signals.h"
#include "app/translations.h"
#include "components/audio/devices/alsa_silence.h"
#include "components/widgets/dark_theme.h"
#include "setup_files/file_commands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (const auto exitCode = oq::answerHelpOrVersion(argc, argv)) return *exitCode;
    // Probing for a JACK server must never start one.
    qputenv("JACK_NO_START_SERVER", "1");
    oq::silenceAlsaLibErrors();
    QApplication app(argc, argv);
    // From here on a session logging out, a shutdown or kill is a quiet Exit, which closes the
    // program's clients of the sound servers: a JACK server would otherwise wait for each dead
    // one, and every program that connects meanwhile with it.
    oq::TerminationSignals termination;
    // Every event loop ends, a dialog's too; the program ends quietly below.
    QObject::connect(&termination, &oq::TerminationSignals::terminationRequested, &app,
                     [] { QCoreApplication::exit(0); });
    QApplication::setApplicationName(QStringLiteral("Orvelle Quindara"));
    QApplication::setApplicationVersion(QStringLiteral(OQ_VERSION));
    // Ties the windows to the menu entry (the Wayland app id, the task bar's icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("radio.tarvik.OrvelleQuindara"));
    // The texts in the desktop's language; English where the program has no translation.
    oq::Translations translations;
    translations.install(QLocale::system().uiLanguages());
    QString file;
    if (!oq::argumentsAreKnown(app, file)) return 2;
    QApplication::setWindowIcon(oq::AboutBox::programIcon());
    oq::applyDarkTheme(app);
    // The splash is up first; the program is built and made ready while it shows.
    std::unique_ptr<oq::AboutBox> splash = oq::Application::showSplash(&sinceStart);
    oq::Application program(oq::Backends::real());
    program.start(std::move(splash));
    // A file the desktop opened with the program goes through File > Open's own path.
    if (!file.isEmpty() && termination.arrived() == 0) program.fileCommands().openFile(file);
    // A signal during start-up has ended its event loops already.
    const int exitCode = termination.arrived() != 0 ? 0 : QApplication::exec();
    if (termination.arrived() != 0) program.quietExit();
    return exitCode;
}
