/*
 * Wraps a WaveDocument for the recorder's take. load() reads the take file on the worker and hands
 * the result to takeLoaded. Each edit command runs on the document and, when the document reports
 * a change, saveIf queues a re-save to the current path on the saver. loadCount_ tags each load so
 * only the newest one's result is applied, and close() bumps it to drop one in flight. The busy
 * event is raised while a load or a blocking wait on the saver runs, and saver failures become a
 * message prompt.
 */
#include "recorder/take_editor.h"

#include "components/editor/wave_player.h"
#include "components/prompts/prompts.h"
#include "engine/program_events.h"

#include <QCoreApplication>

#include <utility>

namespace oq {

// The length label converts end minus start in frames and uses five decimals where the other three
// labels use three.
ViewInfo describeView(const WaveDocument& document, const QLocale& locale) {
    auto seconds = [&](qint64 frames, int decimals) {
        return locale.toString(document.samplesToSeconds(frames), 'f', decimals) +
               QCoreApplication::translate("oq::TakeEditor", " Sec.");
    };
    const qint64 start = document.selectionStart();
    const qint64 end = document.selectionEnd();
    return {seconds(start, 3), seconds(end, 3), seconds(end - start, 5),
            seconds(document.cursor(), 3)};
}

TakeEditor::TakeEditor(ProgramEvents& events, Prompts& prompts, EngineWaveChannels* channels,
                       QObject* parent)
    : QObject(parent), events_(events), prompts_(prompts) {
    // Without channels player_ stays null, which is why play and stopPlaying both check it.
    if (channels) player_ = std::make_unique<WavePlayer>(document_, *channels);
    connect(&saver_, &TakeSaver::failed, this, [this](const QString& reason) {
        prompts_.message(
            notice(tr("The take could not be saved: %1").arg(reason), PromptIcon::Exclamation));
    });
}

TakeEditor::~TakeEditor() {
    // The take folder is cleaned up next; no save may land in it afterwards.
    saver_.waitForPending();
}

void TakeEditor::waitForPendingSave() {
    // Nothing pending means no busy signal at all, so the cursor does not flicker.
    if (!saver_.pending()) return;
    emit events_.busy(true);
    saver_.waitForPending();
    emit events_.busy(false);
}

void TakeEditor::load(const QString& path) {
    // A save still writing the previous edit must finish before the file is read, since the path
    // may be the same take file.
    waitForPendingSave();
    path_ = path;
    // Busy is raised once even when loads overlap; takeLoaded or close lowers it once.
    if (!loading_) emit events_.busy(true);
    loading_ = true;
    // For example, load A gets 1 and load B gets 2; when A finishes, loadCount_ is 2, so A's
    // result is dropped.
    const int load = ++loadCount_;
    JobCallbacks<LoadedWave> callbacks;
    callbacks.done = [this, load](const LoadedWave& loaded) {
        if (load == loadCount_) takeLoaded(loaded);
    };
    callbacks.failed = [this, load](const QString& error) {
        // A failed job goes through takeLoaded with an empty wave and the error, so loading_ and
        // busy are reset the same way as on success.
        if (load == loadCount_) takeLoaded(LoadedWave{{}, error});
    };
    jobs_.run<LoadedWave>(
        this, [path](JobControl&) { return loadWave(path); }, std::move(callbacks));
}

void TakeEditor::close() {
    // Bumping the counter turns the callbacks of any load still running into no-ops.
    ++loadCount_;
    // Busy is lowered here only if a load was under way, since that load's takeLoaded will never
    // run.
    if (std::exchange(loading_, false)) emit events_.busy(false);
    path_.clear();
    document_.setWave({nullptr, document_.sampleRate(), document_.channelCount()});
}

void TakeEditor::allowCommands(bool view, bool edit) {
    viewAllowed_ = view;
    editAllowed_ = edit;
}

void TakeEditor::takeLoaded(const LoadedWave& loaded) {
    loading_ = false;
    emit events_.busy(false);
    // On a load error the document keeps the wave it had.
    if (!loaded.error.isEmpty()) {
        prompts_.message(notice(tr("The take could not be loaded: %1").arg(loaded.error),
                                PromptIcon::Exclamation));
        return;
    }
    document_.setWave(loaded.wave);
    emit events_.waveViewCommand(ProgramEvents::WaveViewCommand::ShowAll);
}

void TakeEditor::saveIf(bool changed) {
    // Nothing is saved while path_ is empty, that is, before any load or after close().
    if (changed && !path_.isEmpty()) saver_.save(document_, path_);
}

void TakeEditor::undo() {
    saveIf(document_.undo());
}
void TakeEditor::redo() {
    saveIf(document_.redo());
}
void TakeEditor::cut() {
    saveIf(document_.cut());
}
void TakeEditor::copy() {
    document_.copy();  // the wave stays as it is: nothing to save
}
void TakeEditor::paste() {
    saveIf(document_.paste());
}
void TakeEditor::selectAll() {
    document_.selectAll();
}
void TakeEditor::deselect() {
    document_.deselect();
}
void TakeEditor::deleteSelection() {
    saveIf(document_.deleteSelection());
}
void TakeEditor::silenceSelectedRegion() {
    saveIf(document_.silenceSelection());
}
void TakeEditor::fadeIn() {
    saveIf(document_.fadeIn());
}
void TakeEditor::fadeOut() {
    saveIf(document_.fadeOut());
}
void TakeEditor::reverse() {
    saveIf(document_.reverse());
}
void TakeEditor::amplify(double factor) {
    saveIf(document_.amplify(factor));
}
void TakeEditor::insertSilence(double seconds) {
    saveIf(document_.insertSilence(seconds));
}

void TakeEditor::showAll() {
    // load() first waits for a pending save, so the reload shows the last edit.
    if (!path_.isEmpty()) load(path_);
}

bool TakeEditor::play() {
    if (!player_ || loading_ || document_.isEmpty()) return false;
    player_->play();
    return true;
}

void TakeEditor::stopPlaying() {
    if (player_) player_->stop();
}

}  // namespace oq
