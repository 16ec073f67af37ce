#pragma once

#include "components/editor/take_saver.h"
#include "components/editor/wave_document.h"
#include "components/worker/background_jobs.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <memory>

namespace oq {

class EngineWaveChannels;
class ProgramEvents;
class Prompts;
class WavePlayer;

// The four position labels of edit mode (ShowViewInfo): selection start, end and length and the
// cursor, in seconds in the system's number format, followed by " Sec.".
struct ViewInfo {
    QString start;
    QString end;
    QString selected;
    QString cursor;
};
ViewInfo describeView(const WaveDocument& document, const QLocale& locale = QLocale());

// The recorded take in the waveform editor: loading it, the edit commands of edit mode, each
// edit that changes the wave re-saved into the take file on the worker, and playing it. What
// reads the take file first waits for the save still pending, with the busy cursor.
class TakeEditor : public QObject {
    Q_OBJECT
  public:
    // Plays through `channels`' player voice; without it (no sound engine) nothing plays.
    TakeEditor(ProgramEvents& events, Prompts& prompts, EngineWaveChannels* channels,
               QObject* parent = nullptr);
    ~TakeEditor() override;

    WaveDocument& document() { return document_; }
    WavePlayer* player() { return player_.get(); }

    // Loads the take file (load mode 4) on the worker, then shows the whole wave. Until it is
    // in, the busy cursor shows and Play does nothing; the edit commands wait for it too.
    void load(const QString& path);
    bool loading() const { return loading_; }
    // Blocks until the take file holds the last edit.
    void waitForPendingSave();
    // Drops the take, its history and a load under way: nothing is left to edit, undo, redo or
    // save. The clipboard stays.
    void close();
    // What the edit commands may do: the recorder allows them on the take shown in edit mode
    // only, and nothing that changes the wave while it plays, records or is copied out.
    void allowCommands(bool view, bool edit);
    bool allows(bool changesWave) const {
        return !loading_ && (changesWave ? editAllowed_ : viewAllowed_);
    }

    // The edit commands; each re-saves the take when it changed the wave.
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();
    void deselect();
    void deleteSelection();
    void silenceSelectedRegion();
    void fadeIn();
    void fadeOut();
    void reverse();
    void amplify(double factor);
    void insertSilence(double seconds);
    // Reloads the take file, which shows the whole wave.
    void showAll();

    // False when there is nothing to play.
    bool play();
    void stopPlaying();

  private:
    void saveIf(bool changed);
    void takeLoaded(const LoadedWave& loaded);

    ProgramEvents& events_;
    Prompts& prompts_;
    WaveDocument document_;
    BackgroundJobs jobs_{1};
    TakeSaver saver_{jobs_};
    std::unique_ptr<WavePlayer> player_;
    QString path_;
    bool loading_ = false;
    bool viewAllowed_ = false;
    bool editAllowed_ = false;
    int loadCount_ = 0;  // a load that a later one overtook is dropped
};

}  // namespace oq
