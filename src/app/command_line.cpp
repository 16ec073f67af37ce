/*
 * Reads the command line in two passes that share describe(), so both accept the same options and
 * show the same help. answerHelpOrVersion scans the raw argv for a help or version switch before
 * any GUI application exists. If it finds one, a QCommandLineParser on a short-lived
 * QCoreApplication prints the answer and exits. argumentsAreKnown later parses what Qt left over
 * and accepts at most one positional file.
 */
#include "app/command_line.h"

#include "app/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <cstdio>

namespace oq {

namespace {

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "A desktop instrument: sixteen pads that send MIDI notes or play wave "
        "sounds, an eight-take recorder and a MIDI metronome."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("CommandLine", "A setup file (.set) to open."),
        QStringLiteral("[file]"));
}

// Matches only the exact spellings of the help and version options; anything else falls through to
// argumentsAreKnown, whose parse reports an unknown option.
bool asksForHelpOrVersion(int argc, char** argv) {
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

std::optional<int> answerHelpOrVersion(int argc, char** argv) {
    if (!asksForHelpOrVersion(argc, argv)) return std::nullopt;
    // A core application only: no display, no platform plugin.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvelle-quindara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OQ_VERSION));
    Translations translations;  // the help in the desktop's language too
    translations.install(QLocale::system().uiLanguages());
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);  // prints and exits for --help and --version
    return 0;
}

bool argumentsAreKnown(const QCoreApplication& app, QString& file) {
    QCommandLineParser parser;
    describe(parser);
    QString mistake;
    // A failed parse leaves the list empty with its reason in errorText(); otherwise a second
    // positional argument is the mistake, so `prog a.set b.set` names 'b.set'.
    const QStringList files =
        parser.parse(app.arguments()) ? parser.positionalArguments() : QStringList();
    if (!parser.errorText().isEmpty()) {
        mistake = parser.errorText();
    } else if (files.size() > 1) {
        mistake =
            QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(files[1]);
    }
    if (mistake.isEmpty()) {
        // A file manager may hand over a file:// address.
        const QUrl url(files.value(0));
        file = files.isEmpty()
                   ? QString()
                   : QFileInfo(url.isLocalFile() ? url.toLocalFile() : files[0]).absoluteFilePath();
        return true;
    }
    // The help follows the error so the user sees the accepted form; the exit code is left to the
    // caller.
    std::fprintf(stderr, "%s\n%s", qPrintable(mistake), qPrintable(parser.helpText()));
    return false;
}

}  // namespace oq
