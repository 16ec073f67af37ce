#include "app/command_line.h"

#include "app/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace oq {

namespace {

void Describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "A desktop instrument: sixteen pads that send MIDI notes or play wave "
        "sounds, an eight-take recorder and a MIDI metronome."));
    parser.addHelpOption();
    parser.addVersionOption();
}

bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "-?" ||
            argument == "--help-all" || argument == "-v" || argument == "--version") {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char** argv) {
    if (!AsksForHelpOrVersion(argc, argv)) return std::nullopt;
    // A core application only: no display, no platform plugin.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvelle-quindara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OQ_VERSION));
    Translations translations;  // the help in the desktop's language too
    translations.Install(QLocale::system().uiLanguages());
    QCommandLineParser parser;
    Describe(parser);
    parser.process(app);  // prints and exits for --help and --version
    return 0;
}

bool ArgumentsAreKnown(const QCoreApplication& app) {
    QCommandLineParser parser;
    Describe(parser);
    QString mistake;
    if (!parser.parse(app.arguments())) {
        mistake = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        mistake = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                      .arg(parser.positionalArguments().first());
    }
    if (mistake.isEmpty()) return true;
    std::fprintf(stderr, "%s\n%s", qPrintable(mistake), qPrintable(parser.helpText()));
    return false;
}

}  // namespace oq
