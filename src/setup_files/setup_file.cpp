#include "setup_files/setup_file.h"

#include "components/audio/playback/wave_channel.h"
#include "setup_files/setup_file_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace oq {

namespace {

QString cannotSave(const QString& path, const QString& reason) {
    return QCoreApplication::translate("oq::SetupFile",
                                       "The setup file \"%1\" cannot be saved: %2.")
        .arg(path, reason);
}

QString cannotOpen(const QString& path, const QString& reason) {
    return QCoreApplication::translate("oq::SetupFile",
                                       "The setup file \"%1\" cannot be opened: %2.")
        .arg(path, reason);
}

// A save writes "<name>.oq-saving-XXXXXX" beside the file and renames it over the file once it
// is on disk, so the file is always the old one or the new one whole. A save killed half-way
// leaves its temporary file behind; the next save of that file removes those, and only those.
constexpr char kSavingMark[] = ".oq-saving-";

bool writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        written += n;
    }
    return true;
}

// Writes the bytes and makes sure they are on disk before the rename makes them the file, or a
// power cut could leave an empty file in place of the old one. Returns why it failed, or "".
QString writeAndRename(const QByteArray& bytes, const QString& path) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + kSavingMark + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return qt_error_string(errno);
    struct stat old {};
    ::fchmod(fd, ::stat(target.constData(), &old) == 0 ? old.st_mode & 07777 : 0644);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.constData(), target.constData()) != 0) {
        const QString reason = qt_error_string(written ? errno : writeError);
        ::unlink(temporary.constData());
        return reason;
    }
    return QString();
}

// mkstemp's names: the file's own name, the mark and six letters or digits.
void removeKilledSaves(const QString& path) {
    const QFileInfo target(path);
    const QRegularExpression own(QStringLiteral("^%1%2[A-Za-z0-9]{6}$")
                                     .arg(QRegularExpression::escape(target.fileName()),
                                          QRegularExpression::escape(QLatin1String(kSavingMark))));
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (own.match(name).hasMatch()) QFile::remove(folder.filePath(name));
    }
}

// Hands every pad's channel its wave file again, even an unchanged name, so an edited file is
// loaded afresh. The channels decode on their worker: the window does not wait, and a pad
// pressed before its sound is ready plays once it is.
QList<UnloadedPadWave> rearmPads(NoteSlotTable& table, WaveChannels& channels) {
    QList<UnloadedPadWave> unloaded;
    for (int pad = kFirstPad; pad <= kLastPad; ++pad) {
        WaveChannel& channel = channels.channel(pad);
        const QString& fileName = table[pad].WaveFileName;
        channel.load(QString());
        if (!fileName.isEmpty() && !channel.load(fileName)) {
            unloaded.append(UnloadedPadWave{pad, fileName, channel.lastError()});
        }
    }
    // A file saved while a pad sounded says so, but nothing plays now.
    for (int pad = kFirstPad; pad <= kLastPad; ++pad) table.edit(pad).WavePlaying = false;
    return unloaded;
}

}  // namespace

SetupFileSaveResult SaveSetupFile(const NoteSlotTable& table, const QString& path) {
    const EncodedSetupFile encoded = encodeSetupFile(table);
    if (!encoded.problem.isEmpty()) return {cannotSave(path, encoded.problem)};

    const QString writeProblem = writeAndRename(encoded.bytes, path);
    if (!writeProblem.isEmpty()) return {cannotSave(path, writeProblem)};
    removeKilledSaves(path);
    return {};
}

SetupFileOpenResult OpenSetupFile(Context& context, WaveChannels& channels, const QString& path) {
    // Only a plain file: opening a pipe would wait for a writer for ever, and a device or a folder
    // holds no setup.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return {cannotOpen(path, info.isDir() ? QCoreApplication::translate("oq::SetupFile",
                                                                            "it is a folder")
                                              : QCoreApplication::translate(
                                                    "oq::SetupFile", "it is not a regular file")),
                {}};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {cannotOpen(path, file.errorString()), {}};
    // A byte more than the longest setup file is enough to tell a longer file for what it is.
    const QByteArray bytes = file.read(std::min(file.size(), kLongestSetupFile + 1));
    if (file.error() != QFileDevice::NoError) return {cannotOpen(path, file.errorString()), {}};
    file.close();

    DecodedSetupFile decoded = decodeSetupFile(bytes);
    if (!decoded.table) return {cannotOpen(path, decoded.problem), {}};
    context.NoteSlots.swap(*decoded.table);
    return {QString(), rearmPads(context.NoteSlots, channels)};
}

}  // namespace oq
