/*
 * Keeps a process-wide list of claimed paths behind one mutex, keyed by clean absolute path so
 * different spellings of one file match. Release removes one occurrence, so a twice-claimed file
 * stays claimed until both let go.
 */
#include "base/writer_claims.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace oq {

namespace {

std::mutex& claimsLock() {
    static std::mutex lock;
    return lock;
}

// One entry a claim: the same file may be claimed twice.
QStringList& claimed() {
    static QStringList claimed;
    return claimed;
}

QString claimKey(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

WriterClaim::WriterClaim(const QString& path) : path_(claimKey(path)) {
    const std::lock_guard lock(claimsLock());
    claimed().append(path_);
}

WriterClaim::WriterClaim(WriterClaim&& other) noexcept : path_(std::exchange(other.path_, {})) {}

WriterClaim& WriterClaim::operator=(WriterClaim&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

void WriterClaim::release() {
    if (path_.isEmpty()) return;
    const std::lock_guard lock(claimsLock());
    claimed().removeOne(std::exchange(path_, {}));
}

std::unique_lock<std::mutex> WriterClaim::lockUnclaimed(const QString& path) {
    const QString key = claimKey(path);
    std::unique_lock lock(claimsLock());
    // When the file is claimed, the caller gets an unowned lock to test with owns_lock().
    // Otherwise the mutex stays held, blocking new claims.
    if (claimed().contains(key)) lock.unlock();
    return lock;
}

}  // namespace oq
