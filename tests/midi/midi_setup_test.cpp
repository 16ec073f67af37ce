#include "midi_fixture.h"

#include "components/settings/memory_settings_store.h"
#include "midi/startup_device_check.h"

using MidiSetupTest = MidiTest;

// Corrupt settings: the value is kept a data byte, a channel past 15 sends nothing rather than
// a program change.
TEST_F(MidiSetupTest, MainVolumeGoesToTheDefaultChannelAndStaysAController) {
    midiOut.setDeviceNames({QStringLiteral("Synth")});
    ASSERT_TRUE(midiOut.open(0));
    const struct {
        int channel;
        int volume;
    } stored[] = {{2, 100}, {2, 300}, {2, -5}, {20, 100}, {-1, 100}};
    for (const auto& [channel, volume] : stored) {
        context.DefaultMidiChannel = channel;
        context.MidiMainVolume = volume;
        setup.SetMidiMainVolume();
    }
    EXPECT_EQ(midiOut.sent, (std::vector<ShortMessage>{{178, 7, 100}, {178, 7, 127}, {178, 7, 0}}));
}

// A device index stored on an earlier run may name a device that is gone: the port stays
// closed, the status bar says the device is missing, and sending simply goes nowhere.
TEST_F(MidiSetupTest, AStaleDeviceIndexLeavesThePortClosedAndAnOpenPortMovesOnReopening) {
    const QString noIn = QStringLiteral("No avaliable Midi In Devices detected");
    const QString noOut = QStringLiteral("No avaliable Midi Out Devices detected");
    midiIn.setDeviceNames({QStringLiteral("Keys A"), QStringLiteral("Keys B")});
    midiOut.setDeviceNames({QStringLiteral("Synth A"), QStringLiteral("Synth B")});
    setup.devices().MidiInDevice = 3;
    setup.devices().MidiOutDevice = -2;
    setup.OpenMidiInPort();
    setup.OpenMidiOutPort();
    EXPECT_EQ(statusTexts, (QStringList{noIn, noOut}));
    EXPECT_FALSE(midiIn.isOpen() || midiOut.isOpen());
    setup.SetMidiMainVolume();
    setup.AllMidiNotesOff();
    EXPECT_TRUE(midiOut.sent.empty());

    // Once the user picks an existing device it opens and the notice goes; another one moves it.
    for (int device : {0, 1}) {
        setup.devices().MidiInDevice = setup.devices().MidiOutDevice = device;
        setup.OpenMidiInPort();
        setup.OpenMidiOutPort();
    }
    EXPECT_EQ(statusTexts, (QStringList{noIn, noOut, ""}));
    EXPECT_EQ(midiIn.deviceIndex(), 1);
    EXPECT_EQ(midiOut.deviceIndex(), 1);
}

// The start-up check on a computer without any device: the missing stored value reads as 0 and
// matches the empty fingerprint, so nothing is asked, and a box tells of each missing port. (The
// status bar's words for them are checked above.) The first run (which asks as a device renamed
// since the choice was stored does) and stored devices that still match are driven through the
// whole program in tests/app.
TEST_F(MidiSetupTest, StartupCheckWithoutDevicesTellsOfBothAndAsksNothing) {
    midiOut.setDeviceNames({});
    EXPECT_EQ(runStartupMidiCheck(setup, MemorySettingsStore(), prompts, {}),
              StartupMidiOutcome::PortsOpened);
    EXPECT_EQ(prompts.shownMessages.size(), 2);
}
