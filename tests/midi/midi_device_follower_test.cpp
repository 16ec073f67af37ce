#include "midi_fixture.h"

#include "components/midi/midi_device_watcher.h"
#include "midi/midi_device_follower.h"

namespace {

// The ports follow the devices the test plugs in and out of the loopback backend.
struct MidiDeviceFollowerTest : MidiTest {
    ManualMidiDeviceWatcher watcher;
    MidiDeviceFollower follower{setup, watcher};

    void Plug(const QStringList& in, const QStringList& out) {
        midiIn.setDeviceNames(in);
        midiOut.setDeviceNames(out);
        watcher.announceChange();
    }
};

}  // namespace

TEST_F(MidiDeviceFollowerTest, ChosenDevicesAreFollowedByNameAsTheyGoAndComeBack) {
    makeMidiSlot(context, 60);
    Plug({"Keys"}, {"Synth", "Drums"});
    setup.devices().MidiOutDevice = 1;
    setup.OpenMidiInPort();
    setup.OpenMidiOutPort();

    // The status texts below tell each step; that the ports close when their devices go is
    // checked on JACK in JackMidiTest.OwnPortsNeverShowAndADeviceClientThatRestartsIsOpenedAgain.
    Plug({"Keys"}, {"Synth"});
    Plug({}, {"Synth"});

    // Both back, the Drums at another place in the list.
    Plug({"Keys"}, {"Drums", "Synth"});
    EXPECT_EQ(midiOut.deviceIndex(), 0);
    EXPECT_EQ(setup.devices().MidiOutDevice, 0);
    EXPECT_TRUE(midiIn.isOpen());
    dispatcher.ProcessInputData(144, 60, 100);
    EXPECT_EQ(midiOut.sent, kSlotNoteOn);
    EXPECT_EQ(statusTexts, (QStringList{
                               R"(MIDI Out device "Drums" is gone)",
                               R"(MIDI In device "Keys" is gone; MIDI Out device "Drums" is gone)",
                               R"(MIDI In device "Keys" is back; MIDI Out device "Drums" is back)",
                           }));

    // A device listed before the open one renumbers the list: the port moves along, quietly.
    Plug({"Keys"}, {"Organ", "Drums", "Synth"});
    EXPECT_EQ(midiOut.deviceIndex(), 1);
    EXPECT_EQ(setup.devices().MidiOutDevice, 1);
    EXPECT_EQ(statusTexts.size(), 3);
}
