#pragma once

#include <optional>

class QCoreApplication;
class QString;

namespace oq {

// The program takes --help, --version and one setup file to open (what the desktop hands it when
// a file is opened with it). --help and --version are answered before the window system or any
// sound server is touched, so they work on a machine without a display. Returns the exit code
// when the program should stop there.
std::optional<int> answerHelpOrVersion(int argc, char** argv);

// Once Qt has taken its own options (-platform, -style, ...), anything left but one file is a
// mistake: it is named on standard error with the help text, and the caller stops with a
// non-zero exit code. `file` receives the file's absolute path, or "" when none was given.
bool argumentsAreKnown(const QCoreApplication& app, QString& file);

}  // namespace oq
