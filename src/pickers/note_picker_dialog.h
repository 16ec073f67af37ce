#pragma once

#include "pickers/note_slot_editor.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace oq {

class LeverSwitch;
class RotaryKnob;
class StaffCanvas;

// Select MIDI Note, Instrument/Percussion: edits the MIDI side of CurrentSlot, its note on a
// grand staff, its instrument or drum key, channel, bank, velocity and pan. Every change goes
// straight into the table; there is no OK or Cancel. Modeless; deletes itself when closed.
class NotePickerDialog : public QDialog {
    Q_OBJECT
  public:
    NotePickerDialog(Context& context, const GmNames& names, InputDispatcher& dispatcher,
                     ProgramEvents& events, QWidget* parent = nullptr);

    // Sets every control from the slot now current (first opening, Default, Next, Previous).
    void load();
    // Shows the slot's values as they now stand in the table, without storing or sounding them.
    void showSlot();

    NoteSlotEditor& editor() { return editor_; }

    StaffCanvas* picCanvas = nullptr;
    QSpinBox* spinMidiNoteValue = nullptr;
    QListWidget* listMidiInstruments = nullptr;
    QListWidget* listMidiDrums = nullptr;
    QLabel* lblMidiInstrument = nullptr;
    QLabel* lblMidiDrum = nullptr;
    LeverSwitch* switchSelectInstrument_Percussion = nullptr;
    QSpinBox* spinMidiChannel = nullptr;
    QSpinBox* spinMidiBank = nullptr;
    QSpinBox* spinMidiVelocity = nullptr;
    RotaryKnob* knobMidiPan = nullptr;
    LeverSwitch* switchScrub = nullptr;
    QLabel* lblScrub = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblMidiNoteNameDisplay = nullptr;
    QLabel* lblCurrentNoteDisplay = nullptr;
    QLabel* lblCurrentLorrinNote = nullptr;
    QLabel* lblMidiChannel = nullptr;
    QLabel* lblMidiBank = nullptr;
    QLabel* lblMidiVelocity = nullptr;
    QLabel* lblMidiPan = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void buildLayout();
    void connectControls();

    void PositionMidiLists(int channel);
    void showChannel(int channel);  // its label, the lists' places and the percussion switch
    static void showListChoice(QListWidget* list, QLabel* label, int position);
    void DisplayNoteOrDrumName();
    void placeNoteAndSign(float y, int note);

    void picCanvasMouseDown(double y, Qt::MouseButton button);
    void picCanvasMouseUp(Qt::MouseButton button);
    void spinMidiNoteValueChange(int value);
    void listMidiDrumsClick();
    void listMidiInstrumentsClick();
    void listMidiInstrumentsDblClick();
    void spinMidiChannelChange(int value);
    void spinMidiBankChange(int value);
    void spinMidiVelocityChange(int value);
    void knobMidiPanChange(int value);
    void switchSelectInstrumentPercussionChange(int position);
    void browse(int delta);
    void cmdDefaultClick();
    void cmdCloseClick();

    ProgramEvents& events_;
    const GmNames& names_;
    NoteSlotEditor editor_;
    // The staff position of the chosen note.
    float notePosition_ = 0;
    QGridLayout* lists_ = nullptr;
};

}  // namespace oq
