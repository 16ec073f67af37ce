/*
 * Helpers for the kill tests: the two tables the saving child alternates, a launcher that waits
 * for the child's "busy" line before letting it run and killing it, and a reader for the frame
 * counter the recording child keeps in a mapped file.
 */
#include "support/kill_scenes.h"

#include <QFile>
#include <QProcess>

#include <chrono>
#include <thread>

NoteSlotTable killSaveTable(bool newer) {
    NoteSlotTable table;
    for (int k = 0; k < kSlotCount; ++k) {
        table.edit(k).Description = newer
                                        ? QStringLiteral("newer slot %1 with a longer text").arg(k)
                                        : QStringLiteral("old %1").arg(k);
    }
    return table;
}

bool runAndKill(const QStringList& arguments, int milliseconds) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(OQ_KILL_CHILD_PATH), arguments);
    // Each wait lasts up to 10 s; lines not starting with "busy" are skipped, and a child that
    // exits or stays silent ends the loop.
    while (child.canReadLine() || child.waitForReadyRead(10000)) {
        if (!child.canReadLine()) continue;
        if (child.readLine().startsWith("busy")) break;
    }
    const bool busy = child.state() == QProcess::Running;
    if (busy) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    child.kill();
    child.waitForFinished(10000);
    // kill() sends SIGKILL, which reports CrashExit; a child that had already ended by itself
    // reports otherwise and gives false.
    return busy && child.exitStatus() == QProcess::CrashExit;
}

std::int64_t framesFed(const QString& counterFile) {
    QFile file(counterFile);
    std::int64_t frames = -1;
    // The child writes a native int64 at the start of the mapped file, so its bytes are read back
    // as they are; -1 stays when the file cannot be opened.
    if (file.open(QIODevice::ReadOnly)) file.read(reinterpret_cast<char*>(&frames), sizeof frames);
    return frames;
}
