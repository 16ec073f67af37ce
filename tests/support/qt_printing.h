#pragma once
// Readable QString values in test failure messages (EXPECT_EQ output and `<< text` after an
// assertion), the program's namespace, and what every test uses (the same as the tests'
// precompiled header); included into every test file by the build.
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

// The tests name the program's classes as the program does.
namespace oq {}
using namespace oq;
