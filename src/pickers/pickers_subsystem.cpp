#include "pickers/pickers_subsystem.h"

#include "components/widgets/menu_bar.h"
#include "engine/program.h"
#include "engine/program_events.h"
#include "pickers/frm_select_midi_instrument.h"
#include "pickers/frm_select_midi_note.h"

#include <QAction>

namespace oq {

PickersSubsystem::PickersSubsystem(Program& program, QWidget& window)
    : program_(program), window_(window) {
    connect(&program.events, &ProgramEvents::notePickerRequested, this,
            [this] { ShowNotePicker(); });
}

void PickersSubsystem::addMenuEntries(MenuBar& menus) {
    MenuBar::startGroup(menus.settings);
    connect(MenuBar::addEntry(menus.settings, QStringLiteral("mnuGlobalInstrumentChange"),
                              tr("Global Instrument Change")),
            &QAction::triggered, this, &PickersSubsystem::ShowInstrumentPicker);
}

PickersSubsystem::~PickersSubsystem() {
    delete notePicker_.data();
}

frmSelectMidiNote* PickersSubsystem::ShowNotePicker() {
    delete notePicker_.data();
    notePicker_ = new frmSelectMidiNote(program_.context, program_.names, program_.dispatcher,
                                        program_.events, &window_);
    notePicker_->show();
    notePicker_->raise();
    notePicker_->activateWindow();
    return notePicker_;
}

frmSelectMidiNote* PickersSubsystem::notePicker() const {
    return notePicker_;
}

void PickersSubsystem::ShowInstrumentPicker() {
    frmSelectMidiInstrument dialog(program_.context, program_.names, program_.events, &window_);
    dialog.exec();
}

}  // namespace oq
