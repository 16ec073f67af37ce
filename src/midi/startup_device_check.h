#pragma once

#include <functional>

namespace oq {

class MidiSetup;
class Prompts;
class SettingsStore;

enum class StartupMidiOutcome {
    PortsOpened,       // the devices are the ones stored: both ports were opened
    SetupDialogShown,  // first run or a changed set of devices: the user was asked to choose
};

// The MIDI part of start-up in two steps. The first shows nothing, so it runs while the splash
// is up: it takes the MIDI system stored under "MIDI_System", lists the devices and computes
// their fingerprint.
void scanStartupMidiDevices(MidiSetup& midiSetup, const SettingsStore& settings);
// The second reports missing In or Out devices, then opens the stored devices if the fingerprint
// still matches the stored one, or else asks the user to pick devices in the setup dialog (which
// opens the ports on its OK).
StartupMidiOutcome finishStartupMidiCheck(MidiSetup& midiSetup, const SettingsStore& settings,
                                          Prompts& prompts,
                                          const std::function<void()>& showMidiSetupDialog);
// Both steps one after the other.
StartupMidiOutcome runStartupMidiCheck(MidiSetup& midiSetup, const SettingsStore& settings,
                                       Prompts& prompts,
                                       const std::function<void()>& showMidiSetupDialog);

}  // namespace oq
