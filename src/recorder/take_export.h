#pragma once

#include "base/writer_claims.h"
#include "components/worker/background_jobs.h"

#include <QObject>
#include <QString>

namespace oq {

class ProgramEvents;
class Prompts;
class Recorder;
struct Context;

// Copies `source` over `destination` through a temporary file beside it, so a failure or a
// cancel leaves whatever file was there untouched. "" on success, else the reason.
QString copyReplacing(const QString& source, const QString& destination, JobControl& control);

// "Save current recording": the selected take becomes a wave file of the player's choosing and
// the take is emptied. The copy runs on the worker, with the recorder's controls resting
// meanwhile; the take's file is deleted only once the copy is whole, and a failed copy leaves
// the take recorded and its file in place.
class TakeExport : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* kWaveFilter = QT_TR_NOOP("Wave-Files(*.wav)|*.wav");

    TakeExport(Context& context, ProgramEvents& events, Prompts& prompts, Recorder& recorder,
               QObject* parent = nullptr);
    ~TakeExport() override;

    void saveWaveFile();
    bool copying() const { return copying_; }

  private:
    QString askDestination();
    void copied(const QString& destination, const QString& error);

    Context& context_;
    ProgramEvents& events_;
    Prompts& prompts_;
    Recorder& recorder_;
    // The dialog starts where it likes the first time, then in the player's own sound folder.
    QString initialFolder_;
    int take_ = 0;
    bool copying_ = false;
    // The take's file is read and then deleted: no edit may be saved into it meanwhile.
    WriterClaim claim_;
    BackgroundJobs jobs_{1};
};

}  // namespace oq
