/*
 * Splits paths at the last '/' or '\' and formats times. With no separator the index is -1, so the
 * name is the whole path and the folder is empty.
 */
#include "base/path_and_time_text.h"

namespace oq {

namespace {

// Both separators count, so paths of files made on Windows split too.
qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

}  // namespace

QString fileNamePart(const QString& path) {
    return path.mid(lastSeparator(path) + 1);
}

QString extensionPart(const QString& path) {
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Loop" gives "", and ".set" is all extension.
    return dot < 0 ? QString() : name.mid(dot);
}

QString folderPart(const QString& path) {
    return path.left(lastSeparator(path) + 1);
}

QString timeText(qint64 milliseconds) {
    // Minutes do not wrap at 60: 3723000 ms is 62:03.000.
    if (milliseconds < 0) milliseconds = 0;
    const qint64 minutes = milliseconds / 60000;
    const qint64 seconds = milliseconds / 1000 % 60;
    return QStringLiteral("%1:%2.%3")
        .arg(minutes)
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

}  // namespace oq
