/*
 * Holds the current wave as a shared, immutable piece list together with the selection and cursor.
 * Edits build a new list by slicing and splicing the old one. Every sample edit goes through
 * commit, which pushes the previous State onto undo_, clears redo_, installs the new list, trims
 * the history, sets the selection and emits changed and selectionChanged. undo and redo move
 * States between the two stacks through restore. Selection setters clamp through
 * setSelectionQuietly, which emits nothing, so each caller emits once.
 */
#include "components/editor/wave_document.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace oq {

WaveDocument::WaveDocument(QObject* parent) : QObject(parent) {
    // Starts with an empty list, so length() and edits have pieces to dereference before any load.
    wave_.pieces = std::make_shared<const PieceList>();
}

QString WaveDocument::load(const QString& path) {
    LoadedWave loaded = loadWave(path);
    if (loaded.error.isEmpty()) setWave(std::move(loaded.wave));
    return loaded.error;
}

void WaveDocument::setWave(WaveSnapshot wave) {
    wave_ = std::move(wave);
    if (!wave_.pieces) wave_.pieces = std::make_shared<const PieceList>();
    // The old steps belong to another wave, so the history is dropped.
    undo_.clear();
    redo_.clear();
    // The clipboard survives a load only when the channel count matches.
    if (clipboardChannels_ != wave_.channels) clipboard_.clear();
    setSelectionQuietly(0, 0, 0);
    emit changed();
    emit selectionChanged();
}

QString WaveDocument::save(const QString& path) const {
    return saveWave(wave_, path);
}

double WaveDocument::samplesToSeconds(qint64 frames) const {
    return static_cast<double>(frames) / wave_.sampleRate;
}

void WaveDocument::setSelectionQuietly(qint64 start, qint64 end, qint64 cursor) {
    const qint64 last = length();
    // Put in order, then clamped. (-10, 20) on a 100-frame wave selects 0..20, and an empty
    // selection such as (500, 500) becomes 0..0.
    if (start > end) std::swap(start, end);
    selectionStart_ = std::clamp<qint64>(start, 0, last);
    selectionEnd_ = std::clamp<qint64>(end, 0, last);
    if (selectionStart_ == selectionEnd_) selectionStart_ = selectionEnd_ = 0;
    cursor_ = std::clamp<qint64>(cursor, 0, last);
}

void WaveDocument::setSelection(qint64 start, qint64 end) {
    setSelectionQuietly(start, end, cursor_);
    emit selectionChanged();
}

void WaveDocument::setCursor(qint64 frame) {
    setSelectionQuietly(selectionStart_, selectionEnd_, frame);
    emit selectionChanged();
}

void WaveDocument::selectAll() {
    setSelection(0, length());
}

void WaveDocument::deselect() {
    setSelection(0, 0);
}

WaveDocument::State WaveDocument::current() const {
    // Shares the piece list pointer; an undo step holds no audio of its own.
    return {wave_.pieces, selectionStart_, selectionEnd_, cursor_};
}

void WaveDocument::restore(const State& state) {
    wave_.pieces = state.pieces;
    setSelectionQuietly(state.selectionStart, state.selectionEnd, state.cursor);
    emit changed();
    emit selectionChanged();
}

bool WaveDocument::commit(PieceList pieces, qint64 selectionStart, qint64 selectionEnd,
                          qint64 cursor) {
    undo_.push_back(current());
    redo_.clear();
    wave_.pieces = std::make_shared<const PieceList>(std::move(pieces));
    // Runs after the new list is installed, so the current wave's blocks are counted as held
    // before the history's.
    trimHistory();
    setSelectionQuietly(selectionStart, selectionEnd, cursor);
    emit changed();
    emit selectionChanged();
    return true;
}

// Forgets the oldest steps once the blocks that only the history holds exceed the budget.
void WaveDocument::trimHistory() {
    std::unordered_set<const SampleBlock*> seen;
    // The current wave's count is discarded: only bytes reached from undo steps count toward the
    // budget.
    wave_.pieces->newBlockBytes(seen);
    std::size_t held = 0;
    for (auto step = undo_.rbegin(); step != undo_.rend(); ++step) {
        held += step->pieces->newBlockBytes(seen);
        // Walks from newest to oldest and never drops the newest step. step.base() is one past
        // step, so the step that crossed the budget goes too, with every older one. With steps of
        // 200, 100 and 50 MiB from newest, the second passes 256 MiB and only the newest stays.
        if (held > kUndoBudgetBytes && step != undo_.rbegin()) {
            undo_.erase(undo_.begin(), step.base());
            return;
        }
    }
}

bool WaveDocument::cut() {
    if (!hasSelection()) return false;
    // Copy returns false, so the result is deleteSelection's.
    copy();
    return deleteSelection();
}

bool WaveDocument::copy() {
    if (!hasSelection()) return false;
    clipboard_ = wave_.pieces->slice(selectionStart_, selectionEnd_);
    clipboardChannels_ = wave_.channels;
    // Copy changes no sample, so the take needs no saving.
    return false;
}

bool WaveDocument::paste() {
    // Pieces of another channel count cannot be spliced in.
    if (clipboard_.empty() || clipboardChannels_ != wave_.channels) return false;
    const qint64 from = hasSelection() ? selectionStart_ : cursor_;
    const qint64 to = hasSelection() ? selectionEnd_ : cursor_;
    PieceList next = wave_.pieces->splice(from, to, clipboard_);
    // The clipboard's length, recovered from the new list: length 1000, selection 100..300 and 50
    // pasted frames give 850 - 1000 + 200 = 50, so the cursor lands at 150.
    const qint64 pasted = next.length() - length() + (to - from);
    return commit(std::move(next), 0, 0, from + pasted);
}

bool WaveDocument::deleteSelection() {
    if (!hasSelection()) return false;
    const qint64 from = selectionStart_;
    return commit(wave_.pieces->splice(from, selectionEnd_, {}), 0, 0, from);
}

bool WaveDocument::silenceSelection() {
    if (!hasSelection()) return false;
    return commit(wave_.pieces->splice(selectionStart_, selectionEnd_,
                                       silence(selectionEnd_ - selectionStart_)),
                  selectionStart_, selectionEnd_, cursor_);
}

// A straight ramp over the selection: from silence to full level on its last frame, or back.
bool WaveDocument::fade(bool in) {
    const qint64 frames = selectionEnd_ - selectionStart_;
    // Also catches no selection (0 frames); the slope divides by frames - 1.
    if (frames < 2) return false;
    PieceGain ramp;
    ramp.ramp = true;
    // Five frames give a slope of 0.25; a fade in starts at 0, and a fade out starts at 1 and goes
    // down by 0.25.
    ramp.slope = (in ? 1.0 : -1.0) / static_cast<double>(frames - 1);
    ramp.start = in ? 0.0 : 1.0;
    std::vector<Piece> faded =
        withGain(wave_.pieces->slice(selectionStart_, selectionEnd_), ramp, wave_.channels);
    return commit(wave_.pieces->splice(selectionStart_, selectionEnd_, faded), selectionStart_,
                  selectionEnd_, cursor_);
}

bool WaveDocument::fadeIn() {
    return fade(true);
}

bool WaveDocument::fadeOut() {
    return fade(false);
}

bool WaveDocument::reverse() {
    if (!hasSelection()) return false;
    std::vector<Piece> pieces = wave_.pieces->slice(selectionStart_, selectionEnd_);
    // The pieces swap order and each one also plays backwards, so the whole stretch runs in
    // reverse.
    std::reverse(pieces.begin(), pieces.end());
    for (Piece& piece : pieces) piece = piece.backwards();
    return commit(wave_.pieces->splice(selectionStart_, selectionEnd_, pieces), selectionStart_,
                  selectionEnd_, cursor_);
}

bool WaveDocument::amplify(double factor) {
    if (isEmpty()) return false;
    const qint64 from = hasSelection() ? selectionStart_ : 0;
    const qint64 to = hasSelection() ? selectionEnd_ : length();
    PieceGain gain;
    gain.factor = static_cast<float>(factor);
    std::vector<Piece> louder = withGain(wave_.pieces->slice(from, to), gain, wave_.channels);
    return commit(wave_.pieces->splice(from, to, louder), selectionStart_, selectionEnd_, cursor_);
}

bool WaveDocument::insertSilence(double seconds) {
    // 0.5 seconds at 44100 Hz give 22050 frames; a length that rounds to zero or less changes
    // nothing.
    const qint64 frames = std::llround(seconds * wave_.sampleRate);
    if (frames <= 0) return false;
    return commit(wave_.pieces->splice(cursor_, cursor_, silence(frames)), 0, 0, cursor_);
}

bool WaveDocument::undo() {
    if (undo_.empty()) return false;
    // The present state is saved first, so a redo can return to it.
    redo_.push_back(current());
    const State previous = undo_.back();
    undo_.pop_back();
    restore(previous);
    return true;
}

bool WaveDocument::redo() {
    if (redo_.empty()) return false;
    undo_.push_back(current());
    const State next = redo_.back();
    redo_.pop_back();
    restore(next);
    return true;
}

void WaveDocument::peaks(int channel, qint64 first, double framesPerColumn, int columns,
                         Peak* out) const {
    const PieceList& pieces = *wave_.pieces;
    // Out-of-range channels are moved to the nearest one.
    channel = std::clamp(channel, 0, wave_.channels - 1);
    for (int column = 0; column < columns; ++column) {
        // Column bounds are floored: at 2.5 frames a column, column 1 covers first + 2 up to first
        // + 5. Zoomed in below one frame a column, `to` is raised to from + 1 so each column still
        // reads one frame.
        const qint64 from = first + static_cast<qint64>(std::floor(column * framesPerColumn));
        const qint64 to = std::max(
            from + 1, first + static_cast<qint64>(std::floor((column + 1) * framesPerColumn)));
        const SamplePeak peak = pieces.peak(channel, from, to);
        // Divided by 32768, so -32768 maps to exactly -1 and 32767 to just under 1.
        out[column] = {peak.min / 32768.0f, peak.max / 32768.0f};
    }
}

}  // namespace oq
