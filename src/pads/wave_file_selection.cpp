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

QString ConversionFailure(const QString& code) {
    if (code == QLatin1String("i_ERR_SOURCE"))
        return QCoreApplication::translate("oq::WaveFileSelection", "the mp3 cannot be read");
    if (code == QLatin1String("i_ERR_DESTINATION"))
        return QCoreApplication::translate("oq::WaveFileSelection",
                                           "the wave cannot be written there");
    if (code == QLatin1String("i_ERR_FORMAT"))
        return QCoreApplication::translate("oq::WaveFileSelection", "it is not an mp3 file");
    return code;
}

QString StartFolder() {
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
        for (int note = kFirstPad; note <= kLastPad; ++note) EndDecode(note);
    });
}

WaveFileSelection::~WaveFileSelection() {
    for (int note = kFirstPad; note <= kLastPad; ++note) EndDecode(note);
}

QString WaveFileSelection::WaveTargetOf(const QString& mp3Path) {
    const QString path = FolderPart(mp3Path) + FileNamePart(mp3Path);
    return path.left(path.size() - 4) + QStringLiteral(".wav");
}

QString WaveFileSelection::ExistingWaveOf(const QString& mp3Path) {
    const QString target = WaveTargetOf(mp3Path);
    if (QFileInfo(target).isFile()) return target;
    const QDir folder(QFileInfo(target).absolutePath());
    const QString name = FileNamePart(target);
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    }
    return QString();
}

QString WaveFileSelection::ConvertToWave(const QString& mp3Path, JobControl& control) {
    const QString target = WaveTargetOf(mp3Path);
    const QString answer = ConvertMp3ForSlot(mp3Path, target, [&control](int percent) {
        control.reportProgress(percent);
        return !control.isCanceled();
    });
    if (answer != kConversionSuccess) {
        throw std::runtime_error(tr("%1 could not be decoded into %2: %3")
                                     .arg(mp3Path, target, ConversionFailure(answer))
                                     .toStdString());
    }
    return target;
}

void WaveFileSelection::SelectWaveFile(int note) {
    if (!IsPad(note)) return;
    const QString current = channels_.channel(note).fileName();
    const QString chosen = prompts_.openFileName(FileDialogRequest{
        tr("Open"), tr(kAudioFileFilter), current.isEmpty() ? StartFolder() : QString(), current});
    if (chosen.isEmpty()) return Done();
    AssignWaveFile(note, chosen);
}

bool WaveFileSelection::IsPadSoundFile(const QString& path) {
    const QString extension = ExtensionPart(path).toLower();
    return extension == QLatin1String(".mp3") || kPlayableExtensions.contains(extension);
}

void WaveFileSelection::AssignWaveFile(int note, const QString& chosen) {
    if (!IsPad(note)) return;
    const QString extension = ExtensionPart(chosen).toLower();
    if (extension == QLatin1String(".mp3")) {
        const QString existing = ExistingWaveOf(chosen);
        if (existing.isEmpty()) return StartDecode(note, chosen);
        EndDecode(note);
        Bind(note, existing);
    } else if (kPlayableExtensions.contains(extension)) {
        EndDecode(note);
        Bind(note, chosen);
    } else {
        Report(tr("%1\n\nA pad plays wave, mp3, FLAC, Ogg and AIFF files only.")
                   .arg(QDir::toNativeSeparators(chosen)));
    }
    Done();
}

void WaveFileSelection::StartDecode(int note, const QString& mp3Path) {
    EndDecode(note);
    const int pad = note - kFirstPad;
    const quint64 selection = ++selection_[pad];
    decoding_[pad] = true;
    emit events_.busy(true);
    emit events_.statusText(tr(kLoadingStatus));
    JobCallbacks<QString> callbacks;
    callbacks.done = [this, note, selection](const QString& target) {
        if (selection != selection_[note - kFirstPad]) return;
        EndDecode(note);
        Bind(note, target);
        Done();
    };
    callbacks.failed = [this, note, selection](const QString& error) {
        if (selection != selection_[note - kFirstPad]) return;
        EndDecode(note);
        Report(error);
        Done();
    };
    decodes_[pad] = jobs_.run<QString>(
        this, [mp3Path](JobControl& control) { return ConvertToWave(mp3Path, control); },
        std::move(callbacks));
}

// The pad's decode, if one runs, is over: finished, failed, or no longer
// wanted.
void WaveFileSelection::EndDecode(int note) {
    const int pad = note - kFirstPad;
    if (!std::exchange(decoding_[pad], false)) return;
    ++selection_[pad];
    decodes_[pad].cancel();
    decodes_[pad] = Job();
    emit events_.busy(false);
}

// The slot takes the file only once the pad's channel has taken it.
void WaveFileSelection::Bind(int note, const QString& target) {
    const NoteSlot& current = context_.NoteSlots[note];
    WaveChannel& channel = channels_.channel(note);
    channel.close();
    if (!channel.load(target)) {
        const QString reason = channel.lastError();
        if (!current.WaveFileName.isEmpty()) channel.load(current.WaveFileName);
        return Report(tr("%1\n%2").arg(QDir::toNativeSeparators(target), reason));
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

void WaveFileSelection::Report(const QString& text) {
    prompts_.message(Notice(tr("The sound file cannot be used for this pad:\n") + text,
                            PromptIcon::Exclamation));
}

void WaveFileSelection::Done() {
    emit events_.statusText(tr("Done"));
}

}  // namespace oq
