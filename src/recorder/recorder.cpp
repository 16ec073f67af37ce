/*
 * Drives the recorder through its takes: selectTake, record, stop, play, trash and save. It keeps
 * Context's `Recording`, `Playing` and `RecordingUnsaved` flags together with its own enable
 * flags. A take counts as recorded exactly when its `RecordingUnsaved` entry is set;
 * `endRecording` sets it and `trash` clears it. After each action changes the flags, the matching
 * signals are emitted for the panel. `updateEditCommands` works out the two edit permissions from
 * those flags and passes them both to the editor and out by signal. Each recording gets a new
 * WaveRecorder, reading from the engine's capture device or from a silent device.
 */
#include "recorder/recorder.h"

#include "base/path_and_time_text.h"
#include "components/audio/audio_engine.h"
#include "components/audio/capture/wave_recorder.h"
#include "components/audio/devices/null_audio_device.h"
#include "components/editor/wave_player.h"
#include "components/prompts/prompts.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "recorder/take_editor.h"
#include "recorder/take_export.h"
#include "recorder/take_store.h"

#include <algorithm>

namespace oq {

// Without an engine, the editor gets no channels object.
Recorder::Recorder(Context& context, ProgramEvents& events, Prompts& prompts, TakeStore& takes,
                   AudioEngine* audio, QObject* parent)
    : QObject(parent),
      context_(context),
      events_(events),
      prompts_(prompts),
      takes_(takes),
      audio_(audio),
      editor_(std::make_unique<TakeEditor>(events, prompts, audio ? &audio->channels() : nullptr)) {
    // TakeExport needs `*this`, so it is built in the body. It must exist before
    // `updateEditCommands` runs, because that method asks whether a copy is in progress.
    takeExport_ = std::make_unique<TakeExport>(context, events, prompts, *this);
    context_.RecordingUnsaved.fill(false);  // InitializeRecordingFlags
    // When the editor has no player, no progress arrives, so `followPlayback` never ends a
    // playback.
    if (WavePlayer* player = editor_->player())
        connect(player, &WavePlayer::progress, this, &Recorder::followPlayback);
    timerRecording_.setInterval(kFlashMs);
    connect(&timerRecording_, &QTimer::timeout, this, [this] {
        flashLit_ = !flashLit_;
        emit recordButtonLit(flashLit_);
    });
    hiResTimer_.setInterval(kTimeDisplayMs);
    connect(&hiResTimer_, &PreciseTimer::tick, this, &Recorder::showTime);
    // The signal's bool is ignored: `updateEditCommands` asks `takeExport_->copying()` directly.
    connect(this, &Recorder::takeBeingSaved, this, &Recorder::updateEditCommands);
}

Recorder::~Recorder() {
    // The file is closed whole, as by Stop, when the program goes while recording.
    waveIn_.reset();
    editor_.reset();
    // Capture stops only after the WaveRecorder that read the engine's device has gone.
    if (audio_) audio_->stopCapture();
}

QString Recorder::CurrentTakeFile() const {
    return takes_.takeFile(recordingIndex_);
}

bool Recorder::isRecorded(int take) const {
    // `take` must be within 0..kTakes-1; it is used to index the array without a check.
    return context_.RecordingUnsaved[static_cast<std::size_t>(take)];
}

bool Recorder::AnyRecordedMaterialUnsaved() const {
    return std::ranges::any_of(context_.RecordingUnsaved, [](bool unsaved) { return unsaved; });
}

void Recorder::selectTake(int take) {
    if (context_.Recording || context_.Playing) return;
    if (take < 0 || take >= TakeStore::kTakes) return;
    recordingIndex_ = take;
    // The mode is switched before the load or close, so the page and the edit permissions change
    // first.
    setEditMode(isRecorded(take));
    if (isRecorded(take)) {
        editor_->load(CurrentTakeFile());
    } else {
        editor_->close();  // no key may edit a take that is not shown
    }
    ShowAudioEditMenu(isRecorded(take));
    emit takeSelected(take);  // AlignPointers
    UpdateRecordingControls();
}

void Recorder::record() {
    if (refusedWhileBusy(tr("Already recording: Stop ends the take."),
                         tr("Stop the playback before recording."))) {
        return;
    }
    // Recording into a take that already holds a recording does nothing. It must be trashed or
    // saved first.
    if (isRecorded(recordingIndex_)) return;
    // A save of a trashed take must not land on the new recording, and nothing may edit the
    // take that was shown before.
    editor_->waitForPendingSave();
    editor_->close();
    // A device of its own for each take: the format may differ from the last one.
    waveIn_.reset();
    AudioInputDevice* device = nullptr;
    if (audio_) {
        device = &audio_->openCapture(channels_);
    } else {
        silence_ = std::make_unique<NullInputDevice>(AudioStreamFormat{48000, 256, channels_});
        // `silence_` owns the silent device, so it stays alive while `waveIn_` reads it. It is
        // replaced on the next recording.
        device = silence_.get();
    }
    waveIn_ = std::make_unique<WaveRecorder>(*device);
    connect(waveIn_.get(), &WaveRecorder::stoppedByItself, this, &Recorder::stoppedByItself);
    // If the start fails, everything set up here is undone and the Context flags stay untouched.
    // The editor, however, stays closed.
    if (!waveIn_->start(CurrentTakeFile(), channels_, sampleRate_)) {
        prompts_.message(notice(tr("The recording could not start: %1").arg(waveIn_->errorText()),
                                PromptIcon::Exclamation));
        waveIn_.reset();
        if (audio_) audio_->stopCapture();
        return;
    }
    // `Recording` is set before `setEditMode(false)`, so `updateEditCommands` turns both
    // permissions off.
    context_.Recording = true;
    emit recordingChanged(true);
    setEditMode(false);
    setPlayEnabled(false);
    emit recordedTimeShown(timeText(0));
    timerRecording_.start();
    hiResTimer_.setEnabled(true);
}

// What Stop and a recording that ended by itself share: the take is recorded and opens for
// editing.
void Recorder::endRecording() {
    // `Recording` is cleared first, so the `setEditMode(true)` further down re-enables the edit
    // commands.
    context_.Recording = false;
    timerRecording_.stop();
    flashLit_ = false;
    emit recordButtonLit(false);
    hiResTimer_.setEnabled(false);
    waveIn_->stop();
    if (audio_) audio_->stopCapture();
    // Called after `stop`, so the display shows the final length of the take.
    showTime();
    emit recordingChanged(false);
    // The flag is set before `UpdateRecordingControls`, so Record becomes disabled for this take.
    context_.RecordingUnsaved[static_cast<std::size_t>(recordingIndex_)] = true;
    setPlayEnabled(true);
    markTake(recordingIndex_, true);
    UpdateRecordingControls();
    setEditMode(true);
    editor_->load(CurrentTakeFile());
    ShowAudioEditMenu(true);
}

void Recorder::stop() {
    if (context_.Recording) endRecording();
    if (context_.Playing) {
        context_.Playing = false;
        editor_->stopPlaying();
        UpdateRecordingControls();
        updateEditCommands();
    }
}

void Recorder::stoppedByItself(const QString& reason) {
    // If Stop has already ended the take, the late report is ignored, and `endRecording` never
    // runs twice.
    if (!context_.Recording) return;
    endRecording();
    prompts_.message(
        notice(tr("The recording stopped by itself: %1\nWhat was recorded up to then is kept as "
                  "Recording %2.")
                   .arg(reason)
                   .arg(recordingIndex_ + 1),
               PromptIcon::Exclamation));
}

void Recorder::play() {
    // A take being copied out is deleted when the copy is whole.
    if (context_.Recording || context_.Playing || takeExport_->copying()) return;
    if (!isRecorded(recordingIndex_)) {
        prompts_.message(MessagePrompt{tr("No file to play"),
                                       tr("Please record a new wave file..."),
                                       PromptIcon::Information,
                                       {PromptButton::Ok},
                                       PromptButton::Ok});
        return;
    }
    // If the editor cannot start playing, no flag changes.
    if (!editor_->play()) return;
    context_.Playing = true;
    updateEditCommands();
    // Only Record is disabled; `playEnabled_` stays as it was.
    recordEnabled_ = false;
    emit recorderControlsChanged(recordEnabled_, playEnabled_);
}

void Recorder::followPlayback(double percent) {
    emit playProgress(percent);
    // Only an exact 100 ends the playback here. After `stop` has already cleared `Playing`, a
    // closing 100 changes nothing more.
    if (percent == 100.0 && context_.Playing) {
        context_.Playing = false;
        UpdateRecordingControls();
        updateEditCommands();
    }
}

void Recorder::trash() {
    if (refusedWhileBusy(tr("Stop the recording before trashing it."),
                         tr("Stop the playback before trashing the take."))) {
        return;
    }
    // An empty take is trashed without asking.
    if (isRecorded(recordingIndex_)) {
        const MessagePrompt question{kProgramTitle,
                                     tr("Are you sure you want to trash this recording?"),
                                     PromptIcon::Question,
                                     {PromptButton::Yes, PromptButton::No},
                                     PromptButton::No};
        if (prompts_.message(question) != PromptButton::Yes) return;
    }
    // The file stays until the next recording into this take or the clean-up.
    markTake(recordingIndex_, false);
    context_.RecordingUnsaved[static_cast<std::size_t>(recordingIndex_)] = false;
    UpdateRecordingControls();
    editor_->close();
    setEditMode(false);
}

void Recorder::saveWaveFile() {
    takeExport_->saveWaveFile();
}

// Record and Trash wait while a take records or plays; the status bar says why.
bool Recorder::refusedWhileBusy(const QString& whileRecording, const QString& whilePlaying) {
    // Both prompts are sent to the status bar; a recording takes precedence when choosing the
    // text.
    if (!context_.Recording && !context_.Playing) return false;
    emit events_.statusText(context_.Recording ? whileRecording : whilePlaying);
    return true;
}

void Recorder::setEditMode(bool edit) {
    editMode_ = edit;
    emit editModeChanged(edit);
    updateEditCommands();
}

void Recorder::updateEditCommands() {
    // For example, while playing in edit mode `shown` is true and `edit` is false, so only the
    // view-only commands act. During a copy, both are false.
    const bool shown = editMode_ && !context_.Recording && !takeExport_->copying();
    const bool edit = shown && !context_.Playing;
    editor_->allowCommands(shown, edit);
    emit editCommandsEnabled(shown, edit);
}

void Recorder::ShowAudioEditMenu(bool shown) {
    menuShown_ = shown;
    emit audioEditMenuShown(shown);
}

void Recorder::UpdateRecordingControls() {
    // Record is enabled exactly when the current take is empty.
    recordEnabled_ = !isRecorded(recordingIndex_);
    emit recorderControlsChanged(recordEnabled_, playEnabled_);
}

void Recorder::setPlayEnabled(bool enabled) {
    playEnabled_ = enabled;
    emit recorderControlsChanged(recordEnabled_, playEnabled_);
}

void Recorder::markTake(int take, bool recorded) {
    emit takeMarked(take, recorded);
}

void Recorder::showTime() {
    // Before the first recording there is no WaveRecorder, so nothing is shown.
    if (waveIn_) emit recordedTimeShown(timeText(waveIn_->recordedMilliseconds()));
}

}  // namespace oq
