/*
 * Wires the program's MIDI ports into the application. The constructor builds the MidiSetup over
 * the program's In and Out ports, a follower when a device watcher exists, a timer that checks
 * MIDI Out, and hooks for start-up defaults and All Sounds Off. The setup dialog is made on first
 * use and kept, and after each run the watcher and the follower start again. The start-up steps
 * pass straight to the start-up check functions with the program's settings.
 */
#include "midi/midi_subsystem.h"

#include "components/midi/midi_device_watcher.h"
#include "components/widgets/menu_bar.h"
#include "engine/input_dispatcher.h"
#include "engine/program.h"
#include "engine/program_events.h"
#include "midi/midi_device_follower.h"
#include "midi/midi_setup.h"
#include "midi/midi_setup_dialog.h"
#include "midi/startup_device_check.h"

#include <QAction>

namespace oq {

MidiSubsystem::MidiSubsystem(Program& program, QWidget& window)
    : program_(program),
      window_(window),
      setup_(std::make_unique<MidiSetup>(program.context, program.midiIn, program.midiOut,
                                         program.events)) {
    // Without a device watcher there is no follower, so devices coming and going are not followed
    // and the dialog gets no refreshLists calls.
    if (program.midiDevices != nullptr)
        follower_ = std::make_unique<MidiDeviceFollower>(*setup_, *program.midiDevices);
    connect(&behindCheck_, &QTimer::timeout, this, [this] { setup_->checkMidiOutBehind(); });
    // Started here and running for as long as the subsystem lives.
    behindCheck_.start(250);
    // A change to the start-up defaults sends the main volume again through SetMidiMainVolume.
    connect(&program.events, &ProgramEvents::startupDefaultsChanged, this,
            [this] { setup_->SetMidiMainVolume(); });
    connect(&program.events, &ProgramEvents::allSoundsOffRequested, this,
            &MidiSubsystem::allSoundsOff);
}

void MidiSubsystem::addMenuEntries(MenuBar& menus) {
    connect(MenuBar::addEntry(menus.settings, QStringLiteral("mnuMidiSetup"), tr("MIDI Setup")),
            &QAction::triggered, this, &MidiSubsystem::showMidiSetup);
    connect(
        MenuBar::addEntry(menus.control, QStringLiteral("mnuAllSoundsOff"), tr("All Sounds Off")),
        &QAction::triggered, this, &MidiSubsystem::allSoundsOff);
}

MidiSubsystem::~MidiSubsystem() = default;

void MidiSubsystem::scanDevicesAtStartup() {
    scanStartupMidiDevices(*setup_, program_.settings);
}

void MidiSubsystem::finishStartupCheck() {
    finishStartupMidiCheck(*setup_, program_.settings, program_.prompts,
                           [this] { showMidiSetup(); });
}

void MidiSubsystem::showMidiSetup() {
    if (!dialog_) {
        // Parented on the main window but owned by dialog_, so it outlives each exec and keeps its
        // state.
        dialog_ = std::make_unique<MidiSetupDialog>(*setup_, program_.settings, &window_);
        if (follower_) {
            // Connected only when the dialog is made, so each device change calls refreshLists
            // once.
            connect(follower_.get(), &MidiDeviceFollower::devicesChanged, dialog_.get(),
                    &MidiSetupDialog::refreshLists);
        }
    }
    // Blocks until OK, Cancel or the close box.
    dialog_->exec();
    // Another MIDI system may have been chosen, with a JACK server started since, and a device
    // chosen in place of one that had gone takes that notice away.
    if (program_.midiDevices != nullptr) program_.midiDevices->watch();
    if (follower_) follower_->follow();
}

void MidiSubsystem::close() {
    setup_->CloseMidiInPort();
    setup_->CloseMidiOutPort();
}

void MidiSubsystem::allSoundsOff() {
    program_.dispatcher.AllWaveSoundsOff();
    setup_->AllMidiNotesOff();
}

}  // namespace oq
