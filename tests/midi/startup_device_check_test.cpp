#include "midi_fixture.h"

#include "components/settings/memory_settings_store.h"
#include "midi/startup_device_check.h"

// The first run (which asks as a device renamed since the choice was stored does) and stored
// devices that still match are driven through the whole program in tests/app; here the computer
// without any device.
using StartupDeviceCheckTest = MidiTest;

// The missing stored value reads as 0 and matches the empty fingerprint: nothing is asked.
TEST_F(StartupDeviceCheckTest, NoDevicesAreReportedAndBothOpensSayWhatIsMissing) {
    int dialogsShown = 0;
    EXPECT_EQ(runStartupMidiCheck(setup, MemorySettingsStore(), prompts, [&] { ++dialogsShown; }),
              StartupMidiOutcome::PortsOpened);
    ASSERT_EQ(prompts.shownMessages.size(), 2);
    EXPECT_EQ(prompts.shownMessages[0].text, "No MIDI In ports detected");
    EXPECT_EQ(prompts.shownMessages[1].text, "No MIDI Out ports detected");
    EXPECT_EQ(statusTexts, (QStringList{"No avaliable Midi In Devices detected",
                                        "No avaliable Midi Out Devices detected"}));
    EXPECT_EQ(dialogsShown, 0);
}
