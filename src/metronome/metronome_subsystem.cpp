#include "metronome/metronome_subsystem.h"

#include "components/widgets/menu_bar.h"
#include "engine/program.h"
#include "metronome/metronome.h"
#include "metronome/metronome_panel.h"

#include <QAction>

namespace oq {

MetronomeSubsystem::MetronomeSubsystem(Program& program, QWidget& window)
    : metronome_(std::make_unique<Metronome>(program.context, program.settings, program.midiOut,
                                             program.events, nullptr, program.link)),
      panel_(new MetronomePanel(*metronome_, &window)) {}

// The panel goes before the metronome it shows; the beats stop with the metronome.
MetronomeSubsystem::~MetronomeSubsystem() {
    delete panel_.data();
}

void MetronomeSubsystem::addMenuEntries(MenuBar& menus) {
    QAction* item = MenuBar::addEntry(menus.control, QStringLiteral("mnuMetronome"),
                                      tr("Metronome"), Qt::Key_F12);
    item->setCheckable(true);
    // The item is checkable, so its check mark has already changed when it is triggered.
    connect(item, &QAction::triggered, metronome_.get(), &Metronome::setRunning);
    connect(metronome_.get(), &Metronome::runningChanged, item, &QAction::setChecked);
}

}  // namespace oq
