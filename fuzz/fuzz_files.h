#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace oq {

// A broken promise: says which and stops, so libFuzzer keeps the input that broke it.
[[noreturn]] inline void BrokenPromise(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::fflush(stderr);
    __builtin_trap();
}
#define OQ_PROMISE(condition)                              \
    do {                                                   \
        if (!(condition)) ::oq::BrokenPromise(#condition); \
    } while (false)

// One private folder for the whole run: the readers read files, so every input is written into
// a file there first. In memory where the system has a tmpfs: on a disk the writes cost ten
// times the read. libFuzzer ends the process without running static destructors, so the
// scripts name a folder of their own in OQ_FUZZ_DIR and remove it afterwards.
inline const QDir& FuzzFolder() {
    static const QString base =
        qEnvironmentVariableIsSet("OQ_FUZZ_DIR")             ? qEnvironmentVariable("OQ_FUZZ_DIR")
        : QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                             : QDir::tempPath();
    static QTemporaryDir folder(base + QStringLiteral("/oq-fuzz-XXXXXX"));
    static const QDir dir(folder.path());
    return dir;
}

inline QString WriteFuzzFile(const QString& name, const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

// The names in the run's folder, so a target can tell that a reader left nothing behind.
inline QStringList FuzzFolderEntries() {
    return FuzzFolder().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

}  // namespace oq
