#pragma once

#include "components/timing/precise_timer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace oq {

class AudioEngine;
class AudioInputDevice;
class ProgramEvents;
class Prompts;
class TakeEditor;
class TakeExport;
class TakeStore;
class WaveRecorder;
struct Context;

// The recorder's workflow over eight takes: selecting a take, Record, Stop, Play, Trash and the
// recording format, with the flashing Record button and the time display. It keeps the take
// flags (`RecordingUnsaved`), `Recording` and `Playing` in the Context, where the File menu's
// exit checks read them, and tells the panel what changed through its own signals.
class Recorder : public QObject {
    Q_OBJECT
  public:
    static constexpr int kFlashMs = 500;
    static constexpr int kTimeDisplayMs = 50;

    // Records through `audio`'s input device, or from silence at real time without one.
    Recorder(Context& context, ProgramEvents& events, Prompts& prompts, TakeStore& takes,
             AudioEngine* audio, QObject* parent = nullptr);
    ~Recorder() override;

    // The take buttons; ignored while recording or playing.
    void selectTake(int take);
    // Record and the Control menu's "Record": only into an empty take.
    void record();
    void stop();
    void play();
    void trash();
    // "Save current recording": the take becomes the player's wave file and is emptied.
    void saveWaveFile();
    // The format buttons: the next recording's channels (1 or 2) and rate in Hz.
    void setChannels(int channels) { channels_ = channels; }
    void setSampleRate(int hertz) { sampleRate_ = hertz; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }

    int RecordingIndex() const { return recordingIndex_; }
    QString CurrentTakeFile() const;
    bool isRecorded(int take) const;
    bool AnyRecordedMaterialUnsaved() const;
    bool editMode() const { return editMode_; }
    bool editMenuShown() const { return menuShown_; }
    // The live input the meters, the oscilloscope and the spectrum read at display rate; null
    // before the first recording.
    WaveRecorder* waveIn() const { return waveIn_.get(); }
    // The recorded take in the waveform editor.
    TakeEditor& editor() { return *editor_; }
    TakeExport& takeExport() { return *takeExport_; }

  signals:
    // What the panel and the menus show: the take selected (the markers move to its button), a
    // take's button showing the recorded-take picture or not, whether Record and Play can be
    // pressed, capture mode or edit mode, the menu "Edit Audio" shown or hidden, the time
    // display while recording and the flashing Record button.
    void recordingChanged(bool recording);
    void takeSelected(int take);
    void takeMarked(int take, bool recorded);
    void recorderControlsChanged(bool recordEnabled, bool playEnabled);
    void editModeChanged(bool editMode);
    void audioEditMenuShown(bool shown);
    void recordedTimeShown(const QString& text);
    void recordButtonLit(bool lit);
    // How far the take has played, 0..100; exactly 100 once when it ends or is stopped.
    void playProgress(double percent);
    // A take is being copied into the player's wave file: the recorder's controls rest meanwhile.
    void takeBeingSaved(bool saving);
    // Which edit commands act now: those that only move the view or the selection, and those
    // that change the take (with undo and redo). Both only on a take shown in edit mode.
    void editCommandsEnabled(bool viewCommands, bool waveCommands);

  private:
    void endRecording();
    void stoppedByItself(const QString& reason);
    bool refusedWhileBusy(const QString& whileRecording, const QString& whilePlaying);
    void setEditMode(bool edit);
    void updateEditCommands();
    void ShowAudioEditMenu(bool shown);
    void UpdateRecordingControls();
    void setPlayEnabled(bool enabled);
    void markTake(int take, bool recorded);
    void showTime();
    void followPlayback(double percent);

    Context& context_;
    ProgramEvents& events_;
    Prompts& prompts_;
    TakeStore& takes_;
    AudioEngine* audio_;
    std::unique_ptr<AudioInputDevice> silence_;
    std::unique_ptr<WaveRecorder> waveIn_;
    std::unique_ptr<TakeEditor> editor_;
    std::unique_ptr<TakeExport> takeExport_;
    QTimer timerRecording_;
    PreciseTimer hiResTimer_;
    int recordingIndex_ = 0;
    int channels_ = 2;
    int sampleRate_ = 44100;
    bool editMode_ = false;
    bool menuShown_ = false;
    bool recordEnabled_ = true;
    bool playEnabled_ = true;
    bool flashLit_ = false;
};

}  // namespace oq
