/*
 * Carries out the File menu on the shared Context: new, open, save, save as, exit and the checks
 * made before the window closes. Every command that would replace the arrangement first runs
 * saveChangesFirst, which may itself call save(). Files are read through load and written through
 * writeTo. On success both set CurrentFileName, clear FileChanged, pass the path to remember
 * (which updates the settings' Files group) and emit currentFileChanged. File dialogs open only
 * through openDialog and saveDialog, which silence MIDI input while they are up.
 */
#include "setup_files/file_commands.h"

#include "components/midi/midi_input_gate.h"
#include "components/prompts/prompts.h"
#include "components/settings/settings_store.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "setup_files/setup_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <iterator>

namespace oq {

namespace {

// Marked with the FileCommands context and translated later by tr(), which
// Q_DECLARE_TR_FUNCTIONS(FileCommands) ties to that same context.
const char* const kSetupFilter = QT_TRANSLATE_NOOP("FileCommands", "Setup files (*.set) |*.set");
const char* const kArrangeFilter =
    QT_TRANSLATE_NOOP("FileCommands", "Arrange files (*.set) |*.set");
const char* const kSaveChanges = QT_TRANSLATE_NOOP("FileCommands", "Save changes to your file??");

// MIDI In plays again when the dialog closes, however it closes.
class MidiInQuietMeanwhile {
  public:
    explicit MidiInQuietMeanwhile(MidiInputGate& pump) : pump_(pump) { pump_.beginDiscarding(); }
    ~MidiInQuietMeanwhile() { pump_.endDiscarding(); }
    // No copies are allowed, so each beginDiscarding is matched by exactly one endDiscarding.
    MidiInQuietMeanwhile(const MidiInQuietMeanwhile&) = delete;
    MidiInQuietMeanwhile& operator=(const MidiInQuietMeanwhile&) = delete;

  private:
    MidiInputGate& pump_;
};

// File systems whose folders hold no music and may not even list (reading /proc/kcore hangs).
bool isSystemFileSystem(const QByteArray& type) {
    static const QByteArray kTypes[] = {"proc",    "sysfs",      "devtmpfs", "devpts",
                                        "debugfs", "tracefs",    "cgroup",   "cgroup2",
                                        "bpf",     "securityfs", "pstore",   "configfs"};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

MessagePrompt questionPrompt(const QString& text, PromptButton defaultButton) {
    return MessagePrompt{kProgramTitle,
                         text,
                         PromptIcon::Question,
                         {PromptButton::Yes, PromptButton::No},
                         defaultButton};
}

}  // namespace

FileCommands::FileCommands(Context& context, WaveChannels& channels, const GmNames& names,
                           MidiInputGate& midiIn, Prompts& prompts, SettingsStore& settings,
                           ProgramEvents& events)
    : context_(context),
      channels_(channels),
      names_(names),
      midiIn_(midiIn),
      prompts_(prompts),
      settings_(settings),
      events_(events) {}

QString FileCommands::titleFor(const QString& path) {
    // Only the file name is shown: "/music/live.set" gives a caption ending in "live.set".
    const QString name = path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
    return tr("Tarvik Radio - Orvelle Quindara - ") + name;
}

bool FileCommands::isUsableFolder(const QString& folder) {
    const QFileInfo info(folder);
    // On a folder, isExecutable means the folder can be entered. The empty check comes first, so
    // an empty setting fails at once.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) {
        return false;
    }
    // The type is that of the volume holding the folder, so /proc/self gives "proc" and is
    // refused.
    return !isSystemFileSystem(QStorageInfo(info.absoluteFilePath()).fileSystemType());
}

QString FileCommands::startFolder() const {
    const QString last = settings_.value(QStringLiteral("Files"), QStringLiteral("LastFolder"));
    if (isUsableFolder(last)) return last;
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (isUsableFolder(music)) return music;
    return QDir::homePath();
}

namespace {

const QString kFilesGroup = QStringLiteral("Files");

QString recentKey(int index) {
    // Keys are one-based: index 0 is Recent1 and index 7 is Recent8.
    return QStringLiteral("Recent%1").arg(index + 1);
}

}  // namespace

QStringList FileCommands::recentFiles() const {
    QStringList files;
    for (int i = 0; i < kRecentFiles; ++i) {
        const QString path = settings_.value(kFilesGroup, recentKey(i));
        // Empty entries are skipped, so gaps close up: Recent1 a, Recent2 empty, Recent3 b reads
        // as {a, b}.
        if (!path.isEmpty()) files << path;
    }
    return files;
}

void FileCommands::keepRecent(const QStringList& files) {
    for (int i = 0; i < kRecentFiles; ++i) {
        // Every key is written, so a shorter list blanks the keys past its end. Entries beyond
        // kRecentFiles are dropped, so a ninth file after a prepend is lost.
        settings_.setValue(kFilesGroup, recentKey(i), i < files.size() ? files[i] : QString());
    }
}

bool FileCommands::forgetRecent(const QString& path) {
    QStringList files = recentFiles();
    // The path is made absolute first to match what remember stores. When no entry matches, the
    // settings are left untouched.
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) == 0) return false;
    keepRecent(files);
    return true;
}

// Called only once a file was read or written there.
void FileCommands::remember(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The file's folder, not the file itself, becomes where startFolder begins.
    settings_.setValue(kFilesGroup, QStringLiteral("LastFolder"), QFileInfo(path).absolutePath());
    QStringList files = recentFiles();
    // Removing before prepending moves a known file to the top instead of listing it twice: {b, a}
    // with a remembered becomes {a, b}.
    files.removeAll(absolute);
    files.prepend(absolute);
    keepRecent(files);
}

QString FileCommands::openDialog(const FileDialogRequest& request) {
    // quiet lives until the function returns, so input stays discarded for the whole modal dialog.
    MidiInQuietMeanwhile quiet(midiIn_);
    return prompts_.openFileName(request);
}

QString FileCommands::saveDialog(const FileDialogRequest& request) {
    MidiInQuietMeanwhile quiet(midiIn_);
    return prompts_.saveFileName(request);
}

bool FileCommands::saveChangesFirst() {
    if (!context_.FileChanged) return true;
    // Yes and No as always; Escape and the close box take back the command instead of
    // throwing the changes away.
    MessagePrompt question = questionPrompt(tr(kSaveChanges), PromptButton::Yes);
    question.escapeButton = PromptButton::Cancel;
    switch (prompts_.message(question)) {
        case PromptButton::Yes:
            // save() shows the save dialog when there is no current file name, so answering Yes
            // can still end in false.
            return save();
        case PromptButton::No:
            return true;
        default:
            return false;
    }
}

void FileCommands::newFile() {
    if (!saveChangesFirst()) return;
    InitializeAllMidiNotes(context_, names_, channels_);
    context_.CurrentFileName.clear();
    context_.GlobalTranspose = 0;
    // The context is updated before the signals, so their listeners read the new state.
    emit events_.tableReplaced();
    emit fileEvents_.currentFileChanged(QString());
    emit events_.transposeChanged(0);
}

void FileCommands::open() {
    if (!saveChangesFirst()) return;
    const QString path =
        openDialog(FileDialogRequest{tr("Open"), tr(kSetupFilter), startFolder(), QString()});
    // An empty path means the dialog was cancelled; by then the save question has already been
    // answered.
    if (!path.isEmpty()) load(path);
}

void FileCommands::openFile(const QString& path) {
    // The file's presence is checked before saveChangesFirst, so a missing file never leads to a
    // question about saving the current one.
    if (!QFileInfo(path).isFile()) {
        QString text =
            tr("This setup file cannot be found:\n%1").arg(QDir::toNativeSeparators(path));
        if (forgetRecent(path)) text += tr("\n\nIt is taken off the recent files.");
        prompts_.message(notice(text, PromptIcon::Exclamation));
        return;
    }
    if (saveChangesFirst()) load(path);
}

void FileCommands::load(const QString& path) {
    // busy(false) is emitted before any message, so the busy state ends before an error box opens.
    emit events_.busy(true);
    const SetupFileOpenResult result = OpenSetupFile(context_, channels_, path);
    emit events_.busy(false);
    // On failure, the file name, FileChanged and the recent files stay as they were.
    if (!result.ok()) {
        prompts_.message(notice(result.error, PromptIcon::Critical));
        return;
    }
    remember(path);
    context_.CurrentFileName = path;
    context_.FileChanged = false;
    emit events_.tableReplaced();
    emit fileEvents_.currentFileChanged(path);
    QStringList missing;
    // Only the file names go into the message; the pad numbers and reasons in the result are not
    // shown.
    for (const UnloadedPadWave& wave : result.unloadedWaves) missing << wave.fileName;
    reportMissingWaves(missing);
}

// All the pads' sounds that could not be found, in one message; the slots keep their paths.
void FileCommands::reportMissingWaves(const QStringList& files) {
    if (files.isEmpty()) return;
    prompts_.message(
        notice(tr("These sound files could not be loaded; their pads stay silent:\n\n") +
                   files.join(u'\n'),
               PromptIcon::Exclamation));
}

bool FileCommands::confirmReplace(const QString& path) {
    // A new name needs no question. The default answer is No, so pressing Enter keeps the existing
    // file.
    if (!QFileInfo::exists(path)) return true;
    return prompts_.message(questionPrompt(tr("This file already exists. Replace existing file?"),
                                           PromptButton::No)) == PromptButton::Yes;
}

// The old file is replaced only once the new one is complete, so nothing is deleted first.
bool FileCommands::writeTo(const QString& path) {
    emit events_.busy(true);
    const SetupFileSaveResult result = SaveSetupFile(context_.NoteSlots, path);
    emit events_.busy(false);
    if (!result.ok()) {
        prompts_.message(notice(result.error, PromptIcon::Critical));
        return false;
    }
    // Does the same bookkeeping as load, but without tableReplaced, since the table in memory did
    // not change.
    remember(path);
    context_.CurrentFileName = path;
    context_.FileChanged = false;
    emit fileEvents_.currentFileChanged(path);
    return true;
}

namespace {

// A name typed without an extension gets the setup files' own.
QString withSetExtension(const QString& path) {
    // "song" becomes "song.set", while "song.txt" and "my.song" keep their suffix. An empty path
    // stays empty, so a cancelled dialog still reads as cancelled.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QStringLiteral(".set");
}

}  // namespace

bool FileCommands::save() {
    // An arrangement that already has a name is written straight back, with neither a dialog nor a
    // replace question.
    QString path = context_.CurrentFileName;
    if (path.isEmpty()) {
        path = withSetExtension(saveDialog(
            FileDialogRequest{tr("Save"), tr(kArrangeFilter), startFolder(), QString()}));
        if (path.isEmpty() || !confirmReplace(path)) return false;
    }
    return writeTo(path);
}

bool FileCommands::saveAs() {
    // The dialog offers the current file name, which is empty when the arrangement is untitled.
    const QString path = withSetExtension(saveDialog(FileDialogRequest{
        tr("Save As"), tr(kSetupFilter), startFolder(), context_.CurrentFileName}));
    if (path.isEmpty() || !confirmReplace(path)) return false;
    return writeTo(path);
}

bool FileCommands::AnyRecordedMaterialUnsaved() const {
    return std::any_of(context_.RecordingUnsaved.begin(), context_.RecordingUnsaved.end(),
                       [](bool unsaved) { return unsaved; });
}

void FileCommands::exit() {
    // While recording or playing, Exit does nothing and shows nothing.
    if (context_.Recording || context_.Playing) return;
    if (AnyRecordedMaterialUnsaved()) {
        prompts_.message(
            notice(tr("Please save or trash any recorded material"), PromptIcon::Critical));
        return;
    }
    // The window closes through its usual path, which runs closeAllowed, so the arrangement
    // question comes after this check of the takes.
    emit fileEvents_.closeRequested();
}

bool FileCommands::closeAllowed() {
    const bool busy = context_.Recording || context_.Playing;
    // The arrangement: a cancelled question or a save that did not happen (dialog cancelled,
    // replace refused, write failed) keeps the window open.
    if (!busy && !saveChangesFirst()) return false;
    // The takes: never while one records or plays; unsaved ones are offered a last chance.
    if (busy) return false;
    if (AnyRecordedMaterialUnsaved()) {
        const MessagePrompt question =
            questionPrompt(tr("Do yo want to save any recorded material?"), PromptButton::Yes);
        // Yes returns false and keeps the window open so the takes can still be saved; any other
        // answer lets the window close with them unsaved.
        if (prompts_.message(question) == PromptButton::Yes) return false;
    }
    return true;
}

}  // namespace oq
