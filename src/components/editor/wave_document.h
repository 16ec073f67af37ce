#pragma once

#include "components/editor/wave_file_io.h"

#include <QObject>
#include <QString>

#include <vector>

namespace oq {

// A take being edited: a list of immutable, shared blocks of 16-bit interleaved frames. Cut,
// copy, paste, delete and insert only split the pieces at their edges; silence, fades, reverse
// and amplify mark the pieces they cover, so no edit copies audio and an undo step is just the
// previous piece list. The history reaches back through every edit while the blocks that only
// it still holds stay within kUndoBudgetBytes; beyond that the oldest steps are forgotten.
class WaveDocument : public QObject {
    Q_OBJECT
  public:
    static constexpr std::size_t kUndoBudgetBytes = std::size_t{256} << 20;

    explicit WaveDocument(QObject* parent = nullptr);

    // Loads the whole wave of `path` (any PCM or float wave, kept at its rate and channel
    // count), block by block. Empty on success, else the reason; a failed load keeps the wave.
    QString load(const QString& path);
    // Makes a wave read elsewhere the document's, as load does: LoadWave may run on the worker,
    // so a long take never holds up the window.
    void setWave(WaveSnapshot wave);
    // Writes the whole current wave to `path` as 16-bit PCM WAV through a temporary file renamed
    // over it. Empty on success.
    QString save(const QString& path) const;
    bool isEmpty() const { return length() == 0; }
    int sampleRate() const { return wave_.sampleRate; }
    int channelCount() const { return wave_.channels; }
    qint64 length() const { return wave_.pieces->length(); }
    double samplesToSeconds(qint64 frames) const;
    // The current wave, for the saver and the player; it never changes once taken.
    const WaveSnapshot& snapshot() const { return wave_; }

    qint64 selectionStart() const { return selectionStart_; }
    qint64 selectionEnd() const { return selectionEnd_; }
    qint64 cursor() const { return cursor_; }
    bool hasSelection() const { return selectionEnd_ > selectionStart_; }
    // Clamped to the wave and put in order; start == end is no selection.
    void setSelection(qint64 start, qint64 end);
    void setCursor(qint64 frame);
    void selectAll();
    void deselect();

    // Edits: each returns true when the samples changed, so the caller re-saves the take.
    bool cut();
    bool copy();   // never changes the samples
    bool paste();  // at the cursor, or in place of the selection
    bool deleteSelection();
    bool silenceSelection();
    bool fadeIn();
    bool fadeOut();
    bool reverse();
    bool amplify(double factor);         // the selection, or the whole wave without one; clips
    bool insertSilence(double seconds);  // at the cursor
    bool undo();
    bool redo();
    bool canUndo() const { return !undo_.empty(); }

    // One min/max pair per column for frames [first, first + framesPerColumn * columns) of one
    // channel, from the blocks' summaries.
    struct Peak {
        float min;  // -1..1
        float max;
    };
    void peaks(int channel, qint64 first, double framesPerColumn, int columns, Peak* out) const;

  signals:
    void changed();           // the samples changed: load, edit, undo, redo
    void selectionChanged();  // selection or cursor moved

  private:
    struct State {
        std::shared_ptr<const PieceList> pieces;
        qint64 selectionStart, selectionEnd, cursor;
    };
    State current() const;
    void restore(const State& state);
    // Makes `pieces` the wave, the old one an undo step, and moves selection and cursor.
    bool commit(PieceList pieces, qint64 selectionStart, qint64 selectionEnd, qint64 cursor);
    bool fade(bool in);
    void trimHistory();
    void setSelectionQuietly(qint64 start, qint64 end, qint64 cursor);

    WaveSnapshot wave_;
    qint64 selectionStart_ = 0;
    qint64 selectionEnd_ = 0;
    qint64 cursor_ = 0;
    std::vector<Piece> clipboard_;
    int clipboardChannels_ = 0;
    std::vector<State> undo_;
    std::vector<State> redo_;
};

}  // namespace oq
