#pragma once

#include "base/stored.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace oq {

class GmNames;
class InputDispatcher;
class ProgramEvents;
struct Context;
struct NoteSlot;

// What the note picker does to the slot it edits, CurrentSlot: each write goes straight into the
// table, and a write that changes a value marks SlotsEdited and FileChanged. Notes it sounds go
// through the dispatcher as if the slot's key had been played.
class NoteSlotEditor : public QObject {
    Q_OBJECT
  public:
    NoteSlotEditor(Context& context, const GmNames& names, InputDispatcher& dispatcher,
                   ProgramEvents& events, QObject* parent = nullptr);
    // A scrub note still sounding is ended.
    ~NoteSlotEditor() override;

    static constexpr int kScrubMilliseconds = 50;

    int currentSlot() const;
    const NoteSlot& slot() const;

    // The note the description names: the one last set or decoded from the staff.
    int chosenNote() const { return chosenNote_; }
    void setChosenNote(int note) { chosenNote_ = note; }

    // Numbers the slot sends with a leading blank; the rest as plain digits.
    void setNoteNumber(int note);  // also becomes the chosen note
    void setPatch(int patch);
    void setChannel(int channel);
    void setBank(int bank);
    void setVelocity(int velocity);
    void setPan(int pan);
    // A slot that sends MIDI is described by the chosen note; a wave slot keeps its description.
    void refreshDescription();

    // The right mouse button tests the slot while it is held.
    void startAudition();
    void endAudition();
    // Sounds the slot for kScrubMilliseconds without holding the window up. A new scrub note,
    // or a new note number or channel, first ends the one still sounding, so that its note-off
    // goes where its note-on went.
    void scrub();
    void finishScrub();
    bool scrubSounding() const { return scrubTimer_.isActive(); }

    // Next and Previous: CurrentSlot moves by `delta` within the pads. False when it stays where
    // it was (the ends), true when the picker should load the slot now current.
    bool browse(int delta);
    // Default: the slot back to the defaults, and its pad to MIDI.
    void resetToDefault();

    // True while the editor tells the views about its own change: the picker that made it
    // already shows it.
    bool announcing() const { return announcing_; }

  private:
    NoteSlot& editedSlot();
    void write(Stored<int> NoteSlot::*field, const Stored<int>& value);
    void markEdited();
    void announce();

    Context& context_;
    const GmNames& names_;
    InputDispatcher& dispatcher_;
    ProgramEvents& events_;
    int chosenNote_ = 0;
    QTimer scrubTimer_;
    int scrubSlot_ = -1;
    bool announcing_ = false;
};

}  // namespace oq
