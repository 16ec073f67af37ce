/*
 * Runs the MIDI part of start-up against the values stored in the settings' "MIDI" section. The
 * scan selects the stored system, lists its devices, and zeroes MidiDeviceNamesLength before
 * VerifyMidiDevices; the finish reads that value as the fingerprint. The finish reports a missing
 * In or Out side, then compares the fingerprint with MIDI_Error_Check. A match reopens the stored
 * device positions and sets the main volume; a mismatch shows a notice and then the setup dialog
 * through the callback. The finish relies on the scan having run on the same MidiSetup, which
 * runStartupMidiCheck guarantees by calling them in order.
 */
#include "midi/startup_device_check.h"

#include "base/text_values.h"
#include "components/prompts/prompts.h"
#include "components/settings/settings_store.h"
#include "engine/note_slots.h"
#include "midi/midi_setup.h"

#include <QCoreApplication>
namespace oq {

namespace {

const QString kMidiSection = QStringLiteral("MIDI");

// A number stored in the MIDI section, read through lenientNumber.
int storedNumber(const SettingsStore& settings, const QString& key) {
    return lenientNumber(settings.value(kMidiSection, key));
}

}  // namespace

void scanStartupMidiDevices(MidiSetup& midiSetup, const SettingsStore& settings) {
    // The devices of the system chosen, so the fingerprint compares like with like.
    midiSetup.useMidiSystem(midiSystemFromText(settings.value(kMidiSection, kMidiSystemKey)));
    midiSetup.CheckMidiDevices();
    // Zeroed so the value compared comes from this scan alone, not from an earlier listing.
    midiSetup.devices().MidiDeviceNamesLength = 0;
    midiSetup.VerifyMidiDevices();
}

StartupMidiOutcome runStartupMidiCheck(MidiSetup& midiSetup, const SettingsStore& settings,
                                       Prompts& prompts,
                                       const std::function<void()>& showMidiSetupDialog) {
    scanStartupMidiDevices(midiSetup, settings);
    return finishStartupMidiCheck(midiSetup, settings, prompts, showMidiSetupDialog);
}

StartupMidiOutcome finishStartupMidiCheck(MidiSetup& midiSetup, const SettingsStore& settings,
                                          Prompts& prompts,
                                          const std::function<void()>& showMidiSetupDialog) {
    // The two notices are independent, so a machine with neither kind of port gets both.
    if (!midiSetup.devices().MidiInAvailable) {
        prompts.message(notice(
            QCoreApplication::translate("oq::StartupDeviceCheck", "No MIDI In ports detected"),
            PromptIcon::Exclamation));
    }
    if (!midiSetup.devices().MidiOutAvailable) {
        prompts.message(notice(
            QCoreApplication::translate("oq::StartupDeviceCheck", "No MIDI Out ports detected"),
            PromptIcon::Exclamation));
    }

    // A missing value reads as 0, so a machine without any device never asks.
    if (storedNumber(settings, QStringLiteral("MIDI_Error_Check")) ==
        midiSetup.devices().MidiDeviceNamesLength) {
        // Each stored position is set just before its port opens, In first, then Out.
        midiSetup.devices().MidiInDevice = storedNumber(settings, QStringLiteral("MIDI_Input"));
        midiSetup.OpenMidiInPort();
        midiSetup.devices().MidiOutDevice = storedNumber(settings, QStringLiteral("MIDI_Output"));
        midiSetup.OpenMidiOutPort();
        midiSetup.SetMidiMainVolume();
        return StartupMidiOutcome::PortsOpened;
    }

    // Reached on any mismatch, including a first run on a machine that has devices.
    prompts.message(MessagePrompt{
        QCoreApplication::translate("oq::StartupDeviceCheck", "MIDI Settings change detected"),
        QCoreApplication::translate("oq::StartupDeviceCheck",
                                    "Please select your MIDI devices now..."),
        PromptIcon::Information,
        {PromptButton::Ok},
        PromptButton::Ok});
    // An empty callback skips the dialog, but the outcome still reads SetupDialogShown.
    if (showMidiSetupDialog) showMidiSetupDialog();
    return StartupMidiOutcome::SetupDialogShown;
}

}  // namespace oq
