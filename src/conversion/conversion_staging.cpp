/*
 * Runs one conversion on copies with tidied names inside a fresh temporary folder, then moves the
 * result out through copyWhole; the folder goes away when its QTemporaryDir does.
 */
#include "conversion/conversion_staging.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace oq {

// Example: "My Take.WAV" becomes "my_take.wav".
QString MakeSafeFileName(const QString& path) {
    QString safe = path;
    safe.replace(QLatin1Char(' '), QLatin1Char('_'));
    return safe.toLower();
}

namespace {

// Copies `from` over `to` through a file beside it that is renamed only when complete.
bool copyWhole(const QString& from, const QString& to) {
    QFile in(from);
    QSaveFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        // An empty read before the end means a read error, and a short write means a write error;
        // returning without commit leaves the destination untouched.
        if (block.isEmpty() || out.write(block) != block.size()) return false;
    }
    return out.commit();
}

}  // namespace

QString convertStaged(ConversionKind kind, const QString& source, const QString& destination,
                      const QString& keywords, const ConversionProgress& progress,
                      ConversionRates* rates) {
    QTemporaryDir staging;  // private to this user (0700) and removed with all it holds
    if (!staging.isValid()) return kConversionDestinationError;
    const QString stagedSource = staging.filePath(MakeSafeFileName(QFileInfo(source).fileName()));
    QString stagedDestination =
        staging.filePath(MakeSafeFileName(QFileInfo(destination).fileName()));
    // Source "Take 1.wav" and destination "take_1.WAV" both stage as "take_1.wav"; the suffix
    // stops the converter from reading and writing the same file.
    if (stagedDestination == stagedSource) stagedDestination += QStringLiteral(".out");
    if (!QFile::copy(source, stagedSource)) return kConversionSourceError;
    const QString result = (kind == ConversionKind::WaveToMp3 ? EncodeMp3 : DecodeMp3)(
                               stagedSource, stagedDestination, keywords, progress, rates)
                               .trimmed();
    if (result != kConversionSuccess) return result;
    // This last progress call lets a cancel made during the conversion stop before the destination
    // is written.
    if (progress && !progress(100)) return kConversionCancelled;
    return copyWhole(stagedDestination, destination) ? result : kConversionDestinationError;
}

}  // namespace oq
