/*
 * Opens the pickers: the note picker whenever the program events ask for it, and the modal
 * instrument picker from the Settings menu. The note picker is held through a QPointer, which
 * turns null once the dialog deletes itself on closing, so the deletes below then act on null and
 * do nothing.
 */
#include "pickers/pickers_subsystem.h"

#include "components/widgets/menu_bar.h"
#include "engine/program.h"
#include "engine/program_events.h"
#include "pickers/instrument_picker_dialog.h"
#include "pickers/note_picker_dialog.h"

#include <QAction>

namespace oq {

PickersSubsystem::PickersSubsystem(Program& program, QWidget& window)
    : program_(program), window_(window) {
    connect(&program.events, &ProgramEvents::notePickerRequested, this,
            [this] { showNotePicker(); });
}

void PickersSubsystem::addMenuEntries(MenuBar& menus) {
    MenuBar::startGroup(menus.settings);
    connect(MenuBar::addEntry(menus.settings, QStringLiteral("mnuGlobalInstrumentChange"),
                              tr("Global Instrument Change")),
            &QAction::triggered, this, &PickersSubsystem::showInstrumentPicker);
}

PickersSubsystem::~PickersSubsystem() {
    delete notePicker_.data();
}

NotePickerDialog* PickersSubsystem::showNotePicker() {
    // Only one note picker exists at a time; the new one is built for the slot now current.
    delete notePicker_.data();
    notePicker_ = new NotePickerDialog(program_.context, program_.names, program_.dispatcher,
                                       program_.events, &window_);
    notePicker_->show();
    notePicker_->raise();
    notePicker_->activateWindow();
    return notePicker_;
}

NotePickerDialog* PickersSubsystem::notePicker() const {
    return notePicker_;
}

void PickersSubsystem::showInstrumentPicker() {
    InstrumentPickerDialog dialog(program_.context, program_.names, program_.events, &window_);
    dialog.exec();
}

}  // namespace oq
