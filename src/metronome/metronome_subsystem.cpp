#include "metronome/metronome_subsystem.h"

#include "engine/program.h"
#include "engine/program_events.h"
#include "metronome/metronome.h"
#include "metronome/metronome_panel.h"

#include <QAction>

namespace oq {

MetronomeSubsystem::MetronomeSubsystem(Program& program, QWidget& window, QAction* metronomeMenu)
    : QObject(&window),
      metronome_(new Metronome(program.context, program.settings, program.midiOut, program.events,
                               this, program.link)),
      panel_(new MetronomePanel(*metronome_, program.events, &window)) {
    metronomeMenu->setEnabled(true);
    // The menu item is checkable, so its check mark has already changed when it is triggered.
    connect(metronomeMenu, &QAction::triggered, metronome_, &Metronome::SetRunning);
    connect(&program.events, &ProgramEvents::metronomeRunning, metronomeMenu, &QAction::setChecked);
}

// The beats stop before the window that holds the panel goes.
MetronomeSubsystem::~MetronomeSubsystem() {
    delete metronome_;
}

}  // namespace oq
