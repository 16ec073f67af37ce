/*
 * Saves the selected take as a wave file chosen by the player. saveWaveFile checks that there is a
 * take and that nothing plays, asks for the destination and waits for the pending edit save. It
 * then claims the take file and runs copyReplacing on the worker, deleting the source after a
 * successful copy. copied() runs when the job ends: it releases the claim, lowers busy and
 * takeBeingSaved, then reports the error or clears the take's unsaved flag and trashes it.
 * copying_ turns away a second save while one runs.
 */
#include "recorder/take_export.h"

#include "components/prompts/prompts.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "recorder/recorder.h"
#include "recorder/take_editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace oq {

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

MessagePrompt box(const QString& title, const QString& text, PromptIcon icon) {
    return MessagePrompt{title, text, icon, {PromptButton::Ok}, PromptButton::Ok};
}

// Where the program's own folder would be on Windows: the player's music folder, else home.
QString soundFolder() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QFileInfo(music).isDir() ? music : QDir::homePath();
}

}  // namespace

QString copyReplacing(const QString& source, const QString& destination, JobControl& control) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) return out.errorString();
    // Taking at least 1 avoids dividing by zero on an empty file. For a 3 MiB file, the first 1
    // MiB chunk reports 1048576*100/3145728 = 33.
    const qint64 total = std::max<qint64>(in.size(), 1);
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    for (qint64 copied = 0;;) {
        // The QSaveFile is never committed on this path, so the destination is left as it was.
        if (control.isCanceled()) return QStringLiteral("cancelled");  // `out` is discarded
        const qint64 read = in.read(chunk.data(), chunk.size());
        if (read < 0) return in.errorString();
        if (read == 0) break;
        if (out.write(chunk.constData(), read) != read) return out.errorString();
        copied += read;
        control.reportProgress(static_cast<int>(copied * 100 / total));
    }
    // Only commit puts the copy in place of the destination; every earlier return leaves it
    // untouched.
    return out.commit() ? QString() : out.errorString();
}

TakeExport::TakeExport(Context& context, ProgramEvents& events, Prompts& prompts,
                       Recorder& recorder, QObject* parent)
    : QObject(parent), context_(context), events_(events), prompts_(prompts), recorder_(recorder) {}

TakeExport::~TakeExport() = default;

void TakeExport::saveWaveFile() {
    // A copy already running ignores the request instead of starting a second job.
    if (copying_) return;
    if (!recorder_.isRecorded(recorder_.RecordingIndex())) {
        prompts_.message(box(tr("No file to save"), tr("Please record a wave file first..."),
                             PromptIcon::Information));
        return;
    }
    if (context_.Playing) {
        prompts_.message(box(tr("Cannot save while playing the file"),
                             tr("Please stop the playback first..."), PromptIcon::Exclamation));
        return;
    }
    const QString destination = askDestination();
    if (destination.isEmpty()) return;
    // The take file must hold the last edit before it is copied.
    recorder_.editor().waitForPendingSave();
    // take_ records the take the copy started from, so copied() reports and clears that same take.
    take_ = recorder_.RecordingIndex();
    const QString source = recorder_.CurrentTakeFile();
    // The claim is held from here until copied() releases it, over the whole copy and the deletion
    // of the source.
    claim_ = WriterClaim(source);
    copying_ = true;
    emit recorder_.takeBeingSaved(true);
    emit events_.busy(true);
    JobCallbacks<QString> callbacks;
    callbacks.done = [this, destination](const QString& error) { copied(destination, error); };
    // A failed job takes the same path as a finished one, so the claim, busy and copying_ are
    // always restored.
    callbacks.failed = callbacks.done;
    jobs_.run<QString>(
        this,
        [source, destination](JobControl& control) {
            QString error = copyReplacing(source, destination, control);
            // The source is removed only after a successful commit, so a failed copy keeps the
            // take's file.
            if (error.isEmpty()) QFile::remove(source);
            return error;
        },
        std::move(callbacks));
}

// The save dialog, then the question whether to replace a file already there; "" for neither.
QString TakeExport::askDestination() {
    QString destination = prompts_.saveFileName(
        FileDialogRequest{tr("Save Wave File"), tr(kWaveFilter), initialFolder_, {}});
    // Set even when the dialog is cancelled; from the second dialog on, it opens in the sound
    // folder.
    initialFolder_ = soundFolder();
    if (destination.isEmpty()) return QString();
    // A name typed without an extension would not show under the pads' filter.
    if (QFileInfo(destination).suffix().isEmpty()) destination += QStringLiteral(".wav");
    const QFileInfo target(destination);
    // Saving over the take's own file is refused, since the copy's source would then be deleted
    // after it.
    if (target.exists() && target == QFileInfo(recorder_.CurrentTakeFile())) {
        prompts_.message(notice(tr("%1 is the recording's own temporary file.")
                                    .arg(QDir::toNativeSeparators(destination)),
                                PromptIcon::Exclamation));
        return QString();
    }
    if (target.exists()) {
        const MessagePrompt question{tr("Specified file already exists"),
                                     tr("Overwrite existing file?"),
                                     PromptIcon::Question,
                                     {PromptButton::Yes, PromptButton::No},
                                     PromptButton::No};
        // Any answer but Yes, including the default No, cancels the save.
        if (prompts_.message(question) != PromptButton::Yes) return QString();
    }
    return destination;
}

void TakeExport::copied(const QString& destination, const QString& error) {
    copying_ = false;
    claim_.release();
    emit events_.busy(false);
    emit recorder_.takeBeingSaved(false);
    if (!error.isEmpty()) {
        // take_ is zero-based, so take 0 is shown as "Recording 1".
        prompts_.message(notice(tr("Recording %1 could not be saved as %2:\n%3\n\nThe "
                                   "recording is kept.")
                                    .arg(take_ + 1)
                                    .arg(QDir::toNativeSeparators(destination), error),
                                PromptIcon::Exclamation));
        return;
    }
    // The take is empty now, so Trash asks nothing: it takes the picture off the take's button
    // and goes back to capture mode.
    context_.RecordingUnsaved[static_cast<std::size_t>(take_)] = false;
    recorder_.trash();
}

}  // namespace oq
