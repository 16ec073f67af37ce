/*
 * Binds sound files to pad slots. selectWaveFile asks for a file, and assignWaveFile sorts it by
 * its lowercased extension: playable files and existing waves are bound at once, and an mp3 with
 * no wave beside it goes to the single background job runner. For each pad, decoding_ says a
 * decode runs, decodes_ holds its job and selection_ is a counter that the job's callbacks
 * capture. endDecode bumps that counter, so a callback whose captured count no longer matches
 * returns without binding. bind loads the file into the pad's channel before it touches the slot.
 */
#include "pads/wave_file_selection.h"

#include "base/path_and_time_text.h"
#include "components/audio/playback/wave_channel.h"
#include "components/prompts/prompts.h"
#include "engine/note_slots.h"
#include "engine/pad_controls.h"
#include "engine/program_events.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <stdexcept>

namespace oq {

namespace {

// What the channels play as they are; an mp3 is decoded first.
const QStringList kPlayableExtensions{QStringLiteral(".wav"), QStringLiteral(".flac"),
                                      QStringLiteral(".ogg"), QStringLiteral(".aif"),
                                      QStringLiteral(".aiff")};

// Turns three converter codes into readable reasons; any other code comes back unchanged as the
// reason.
QString conversionFailure(const QString& code) {
    if (code == QLatin1String("i_ERR_SOURCE"))
        return QCoreApplication::translate("oq::WaveFileSelection", "the mp3 cannot be read");
    if (code == QLatin1String("i_ERR_DESTINATION"))
        return QCoreApplication::translate("oq::WaveFileSelection",
                                           "the wave cannot be written there");
    if (code == QLatin1String("i_ERR_FORMAT"))
        return QCoreApplication::translate("oq::WaveFileSelection", "it is not an mp3 file");
    return code;
}

// The file dialog opens in the music folder when that folder exists, else in the home folder.
QString startFolder() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QFileInfo(music).isDir() ? music : QDir::homePath();
}

}  // namespace

QString ConvertMp3ForSlot(const QString& source, const QString& destination,
                          const ConversionProgress& progress) {
    return DecodeMp3(source, destination, QStringLiteral("iSFORCE iRDEPTH_BIT iRIFF_WAVEPCM"),
                     progress);
}

WaveFileSelection::WaveFileSelection(Context& context, WaveChannels& channels, Prompts& prompts,
                                     ProgramEvents& events, const PadControls& pads,
                                     QObject* parent)
    : QObject(parent),
      context_(context),
      channels_(channels),
      prompts_(prompts),
      events_(events),
      pads_(pads) {
    // A decode meant for the table that New or Open replaced binds nothing in the
    // new one.
    connect(&events_, &ProgramEvents::tableReplaced, this, [this] {
        for (int note = kFirstPad; note <= kLastPad; ++note) endDecode(note);
    });
}

WaveFileSelection::~WaveFileSelection() {
    // Ends every running decode before the members go, so each pad's busy(true) is matched by a
    // busy(false) and no late callback finds a matching count.
    for (int note = kFirstPad; note <= kLastPad; ++note) endDecode(note);
}

QString WaveFileSelection::waveTargetOf(const QString& mp3Path) {
    const QString path = folderPart(mp3Path) + fileNamePart(mp3Path);
    // Drops the last four characters, whatever they are: /m/song.mp3 gives /m/song, then
    // /m/song.wav, and a .MP3 name also maps to .wav.
    return path.left(path.size() - 4) + QStringLiteral(".wav");
}

QString WaveFileSelection::existingWaveOf(const QString& mp3Path) {
    const QString target = waveTargetOf(mp3Path);
    // An exact match wins first; otherwise the folder is scanned and the first entry equal to the
    // name ignoring case is returned with its own spelling, e.g. SONG.WAV.
    if (QFileInfo(target).isFile()) return target;
    const QDir folder(QFileInfo(target).absolutePath());
    const QString name = fileNamePart(target);
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    }
    return QString();
}

QString WaveFileSelection::ConvertToWave(const QString& mp3Path, JobControl& control) {
    const QString target = waveTargetOf(mp3Path);
    // The callback forwards each percentage to the job and answers false once the job has been
    // canceled, as endDecode does.
    const QString answer = ConvertMp3ForSlot(mp3Path, target, [&control](int percent) {
        control.reportProgress(percent);
        return !control.isCanceled();
    });
    if (answer != kConversionSuccess) {
        throw std::runtime_error(tr("%1 could not be decoded into %2: %3")
                                     .arg(mp3Path, target, conversionFailure(answer))
                                     .toStdString());
    }
    return target;
}

void WaveFileSelection::selectWaveFile(int note) {
    if (!isPad(note)) return;
    const QString current = channels_.channel(note).fileName();
    const QString chosen = prompts_.openFileName(FileDialogRequest{
        tr("Open"), tr(kAudioFileFilter), current.isEmpty() ? startFolder() : QString(), current});
    if (chosen.isEmpty()) return done();
    assignWaveFile(note, chosen);
}

bool WaveFileSelection::isPadSoundFile(const QString& path) {
    const QString extension = extensionPart(path).toLower();
    return extension == QLatin1String(".mp3") || kPlayableExtensions.contains(extension);
}

void WaveFileSelection::assignWaveFile(int note, const QString& chosen) {
    if (!isPad(note)) return;
    const QString extension = extensionPart(chosen).toLower();
    if (extension == QLatin1String(".mp3")) {
        const QString existing = existingWaveOf(chosen);
        // A started decode leaves without done(): the job's callbacks set the status when it
        // finishes or fails.
        if (existing.isEmpty()) return startDecode(note, chosen);
        // Any decode still running for this pad is ended first, so it cannot later bind its wave
        // over this choice.
        endDecode(note);
        bind(note, existing);
    } else if (kPlayableExtensions.contains(extension)) {
        endDecode(note);
        bind(note, chosen);
    } else {
        report(tr("%1\n\nA pad plays wave, mp3, FLAC, Ogg and AIFF files only.")
                   .arg(QDir::toNativeSeparators(chosen)));
    }
    done();
}

void WaveFileSelection::startDecode(int note, const QString& mp3Path) {
    endDecode(note);
    const int pad = note - kFirstPad;
    // The counter is bumped again after endDecode's bump, and the new value is captured: a decode
    // started at 1 that the user replaces sees 1 against 3, and its callbacks return.
    const quint64 selection = ++selection_[pad];
    decoding_[pad] = true;
    emit events_.busy(true);
    emit events_.statusText(tr(kLoadingStatus));
    JobCallbacks<QString> callbacks;
    callbacks.done = [this, note, selection](const QString& target) {
        // The result is dropped when the pad was given another file, its decode was ended, or the
        // table was replaced.
        if (selection != selection_[note - kFirstPad]) return;
        endDecode(note);
        bind(note, target);
        done();
    };
    callbacks.failed = [this, note, selection](const QString& error) {
        if (selection != selection_[note - kFirstPad]) return;
        endDecode(note);
        report(error);
        done();
    };
    // The job captures only a copy of the path and calls the static ConvertToWave, so the worker
    // uses no member of this object.
    decodes_[pad] = jobs_.run<QString>(
        this, [mp3Path](JobControl& control) { return ConvertToWave(mp3Path, control); },
        std::move(callbacks));
}

// The pad's decode, if one runs, is over: finished, failed, or no longer
// wanted.
void WaveFileSelection::endDecode(int note) {
    const int pad = note - kFirstPad;
    // Only a pad that was decoding is ended; for an idle pad, as in the loops over all pads, this
    // changes nothing.
    if (!std::exchange(decoding_[pad], false)) return;
    ++selection_[pad];
    decodes_[pad].cancel();
    decodes_[pad] = Job();
    emit events_.busy(false);
}

// The slot takes the file only once the pad's channel has taken it.
void WaveFileSelection::bind(int note, const QString& target) {
    const NoteSlot& current = context_.NoteSlots[note];
    WaveChannel& channel = channels_.channel(note);
    channel.close();
    // The channel was closed before loading, so on a failed load the slot's old file is loaded
    // back when it had one, and the slot keeps its fields.
    if (!channel.load(target)) {
        const QString reason = channel.lastError();
        if (!current.WaveFileName.isEmpty()) channel.load(current.WaveFileName);
        return report(tr("%1\n%2").arg(QDir::toNativeSeparators(target), reason));
    }
    NoteSlot& slot = context_.NoteSlots.edit(note);
    slot.WaveAssigned = true;
    slot.WaveFileName = target;
    slot.NoteFunction = SlotFunction::Wave;
    slot.WavePlaying = false;  // the old sound stopped with its file
    context_.FileChanged = true;
    slot.Description = pads_.CompileWaveInfo(note);
    emit events_.slotChanged(note);  // the pad turns to wave mode and names its file
}

void WaveFileSelection::report(const QString& text) {
    prompts_.message(notice(tr("The sound file cannot be used for this pad:\n") + text,
                            PromptIcon::Exclamation));
}

void WaveFileSelection::done() {
    emit events_.statusText(tr("Done"));
}

}  // namespace oq
