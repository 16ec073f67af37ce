#pragma once

#include <QLockFile>
#include <QString>

#include <array>
#include <memory>

namespace oq {

// The recorder's take files, "default0.wav".."default7.wav", in a take folder that belongs to
// this running instance alone: it holds a lock on it for as long as it runs, and a second
// instance takes the next free folder ("Temp Audio Data 2", ...) and never touches a locked one.
// Files a crashed run left behind are the only copy of its takes, so they are kept, not deleted.
class TakeStore {
  public:
    static constexpr int kTakes = 8;

    // `base` holds the take folders and "Recovered Takes"; defaultBase() for the program.
    explicit TakeStore(QString base);
    // Deletes this run's take files and lets the folder go.
    ~TakeStore();
    TakeStore(const TakeStore&) = delete;
    TakeStore& operator=(const TakeStore&) = delete;

    // The per-user data folder (QStandardPaths::AppLocalDataLocation).
    static QString defaultBase();

    // Locks the first take folder no running instance holds and creates it when missing.
    // Empty on success, else why not; the recorder then works in a temporary folder.
    QString open();
    // Take files left by a run that ended without cleaning up: those that hold audio move into
    // a folder named by the date and time under "Recovered Takes", empty ones are deleted.
    // Returns that folder, or "" when nothing was kept.
    QString recoverLeftovers();
    // Deletes the eight take files of this folder.
    void CleanUpTempWaves();
    // For an end without the close checks: the takes marked in `keep` stay where the next start
    // recovers them, the other take files are deleted, and the folder is let go.
    void leaveForRecovery(const std::array<bool, kTakes>& keep);

    QString folder() const { return folder_; }
    QString takeFile(int take) const;

  private:
    QString base_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace oq
