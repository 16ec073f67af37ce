#pragma once

#include <optional>

class QCoreApplication;

namespace oq {

// The program takes no arguments besides --help and --version. They are answered before the
// window system or any sound server is touched, so they work on a machine without a display.
// Returns the exit code when the program should stop there.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv);

// Once Qt has taken its own options (-platform, -style, ...), anything left is a mistake: it is
// named on standard error with the help text, and the caller stops with a non-zero exit code.
bool ArgumentsAreKnown(const QCoreApplication& app);

}  // namespace oq
