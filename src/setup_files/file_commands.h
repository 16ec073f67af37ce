#pragma once

#include "components/prompts/prompts.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace oq {

class GmNames;
class MidiInputGate;
class ProgramEvents;
class SettingsStore;
class WaveChannels;
struct Context;

// What the File menu's commands tell its window.
class FileEvents : public QObject {
    Q_OBJECT
  signals:
    // The arrangement was saved under, or opened from, `path` ("" after New).
    void currentFileChanged(const QString& path);
    // The main window should close, running its checks as the close box does.
    void closeRequested();
};

// The File menu: New, Open, Save, Save As and Exit, the unsaved-changes prompts, the window
// title and the checks before the window closes. While a file dialog is open MIDI In plays
// nothing: its messages are dropped, but the port and the connections made to it stay.
class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

  public:
    FileCommands(Context& context, WaveChannels& channels, const GmNames& names,
                 MidiInputGate& midiIn, Prompts& prompts, SettingsStore& settings,
                 ProgramEvents& events);

    static QString titleFor(const QString& path);  // "" gives the untitled caption

    void newFile();
    void open();
    // Open without the dialog, for a file named some other way: on the command line, dropped on
    // the window or chosen from File > Open Recent. A file that is gone is said so and taken off
    // the recent files.
    void openFile(const QString& path);
    // True when the arrangement was written.
    bool save();
    bool saveAs();
    void exit();

    // The two checks when the window is about to close, in their order; true lets it close.
    bool closeAllowed();
    bool AnyRecordedMaterialUnsaved() const;

    // Where the next file dialog starts: the last folder used, else the music folder or home.
    QString startFolder() const;
    // The setup files last opened or saved, the latest first; at most kRecentFiles.
    QStringList recentFiles() const;
    static constexpr int kRecentFiles = 8;
    FileEvents& fileEvents() { return fileEvents_; }

    // A folder a file dialog may start in: one the user can list, on a disk, not /proc or /sys.
    static bool isUsableFolder(const QString& folder);

  private:
    // Offers to save unsaved changes. False when the command must stop: the question was
    // cancelled (Escape, the close box) or the save it asked for did not happen.
    bool saveChangesFirst();
    bool writeTo(const QString& path);
    bool confirmReplace(const QString& path);
    void load(const QString& path);
    // A file read or written: its folder is where the next dialog starts, and it heads the
    // recent files.
    void remember(const QString& path);
    // True when `path` was among the recent files.
    bool forgetRecent(const QString& path);
    void keepRecent(const QStringList& files);
    QString openDialog(const FileDialogRequest& request);
    QString saveDialog(const FileDialogRequest& request);
    void reportMissingWaves(const QStringList& files);

    Context& context_;
    WaveChannels& channels_;
    const GmNames& names_;
    MidiInputGate& midiIn_;
    Prompts& prompts_;
    SettingsStore& settings_;
    ProgramEvents& events_;
    FileEvents fileEvents_;
};

}  // namespace oq
