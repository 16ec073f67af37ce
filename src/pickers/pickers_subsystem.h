#pragma once

#include "engine/subsystem.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace oq {

class NotePickerDialog;
struct Program;

// The note picker, opened afresh for the slot whenever a key of the on-screen keyboard is
// clicked, and Settings > Global Instrument Change.
class PickersSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    PickersSubsystem(Program& program, QWidget& window);
    ~PickersSubsystem() override;

    void addMenuEntries(MenuBar& menus) override;

    // Closes the note picker if it is open and shows it again, loaded for CurrentSlot.
    NotePickerDialog* showNotePicker();
    NotePickerDialog* notePicker() const;
    // The instrument picker, modal.
    void showInstrumentPicker();

  private:
    Program& program_;
    QWidget& window_;
    QPointer<NotePickerDialog> notePicker_;
};

}  // namespace oq
