#include "recorder/take_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace oq {

namespace {

const QString kTakeFolder = QStringLiteral("Temp Audio Data");
const QString kRecoveredFolder = QStringLiteral("Recovered Takes");
// Enough instances for anyone; past that the recorder works in a temporary folder.
constexpr int kMostFolders = 16;
// A wave header alone is 44 bytes: anything past it is recorded audio.
constexpr qint64 kHeaderBytes = 44;

}  // namespace

TakeStore::TakeStore(QString base) : base_(std::move(base)) {}

TakeStore::~TakeStore() {
    if (lock_) CleanUpTempWaves();
}

QString TakeStore::defaultBase() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString TakeStore::open() {
    if (!QDir().mkpath(base_))
        return QCoreApplication::translate("oq::TakeStore", "Cannot create the folder %1")
            .arg(base_);
    for (int n = 1; n <= kMostFolders; ++n) {
        const QString folder = QDir(base_).filePath(
            n == 1 ? kTakeFolder : QStringLiteral("%1 %2").arg(kTakeFolder).arg(n));
        auto lock = std::make_unique<QLockFile>(folder + QStringLiteral(".lock"));
        // Stale only when its process is gone (a crash), never by its age: a take can be long.
        lock->setStaleLockTime(0);
        if (!lock->tryLock()) {
            if (lock->error() == QLockFile::LockFailedError) continue;  // another instance's
            // A folder we may not write in is not one in use: say which it is.
            return QCoreApplication::translate("oq::TakeStore", "Cannot write in the folder %1")
                .arg(base_);
        }
        if (!QDir().mkpath(folder))
            return QCoreApplication::translate("oq::TakeStore", "Cannot create the folder %1")
                .arg(folder);
        folder_ = folder;
        lock_ = std::move(lock);
        return QString();
    }
    return QCoreApplication::translate("oq::TakeStore", "Every take folder in %1 is in use")
        .arg(base_);
}

QString TakeStore::takeFile(int take) const {
    return QDir(folder_).filePath(QStringLiteral("default%1.wav").arg(take));
}

QString TakeStore::recoverLeftovers() {
    // An edit's re-save killed half-way leaves its temporary file beside the take (SaveWave's
    // ".default0.wav.XXXXXX"); the take itself still holds the wave before or after the edit.
    static const QRegularExpression unfinishedSave(
        QStringLiteral("^\\.default[0-7]\\.wav\\.[A-Za-z0-9]{6}$"));
    const QDir folder(folder_);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (unfinishedSave.match(name).hasMatch()) QFile::remove(folder.filePath(name));
    }
    QString recovered;
    for (int take = 0; take < kTakes; ++take) {
        const QString file = takeFile(take);
        const QFileInfo info(file);
        if (!info.exists()) continue;
        if (info.size() <= kHeaderBytes) {
            QFile::remove(file);
            continue;
        }
        if (recovered.isEmpty()) {
            const QString stamp =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
            recovered = QDir(base_).filePath(kRecoveredFolder + u'/' + stamp);
            QDir().mkpath(recovered);
        }
        QFile::rename(file, QDir(recovered).filePath(info.fileName()));
    }
    return recovered;
}

void TakeStore::CleanUpTempWaves() {
    for (int take = 0; take < kTakes; ++take) QFile::remove(takeFile(take));
}

void TakeStore::leaveForRecovery(const std::array<bool, kTakes>& keep) {
    for (int take = 0; take < kTakes; ++take) {
        if (!keep[static_cast<std::size_t>(take)]) QFile::remove(takeFile(take));
    }
    lock_.reset();
}

}  // namespace oq
