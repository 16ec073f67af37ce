#include "engine/pad_controls.h"
#include "support/dispatch_fixture.h"
#include "support/slot_text.h"

namespace {

// The pads over the real dispatcher and wave playback, with every drawing call written down.
// The window drives the same controls in tests/app; here the cases it does not reach.
struct PadControlsTest : DispatchTest {
    QStringList shown;
    PadControls pads{context, channels, dispatcher, names, events};
    PadControlsTest() {
        QObject::connect(&events, &ProgramEvents::keyShown, [this](int note, bool pressed) {
            shown << QStringLiteral("key %1 %2").arg(note).arg(pressed ? "down" : "up");
        });
        QObject::connect(&events, &ProgramEvents::noteMarkerMoved, [this](int note) {
            shown << (note < 0 ? QStringLiteral("hide marker")
                               : QStringLiteral("marker %1").arg(note));
        });
        QObject::connect(&events, &ProgramEvents::notePickerRequested,
                         [this](int note) { shown << QStringLiteral("picker %1").arg(note); });
        QObject::connect(&events, &ProgramEvents::statusText,
                         [this](const QString& text) { shown << "status " + text; });
    }
};

}  // namespace

TEST_F(PadControlsTest, LoopSwitchWritesTheFourPlayModeFieldsAndTheChannelsLooping) {
    const struct {
        int position;
        QStringList fields;  // mode, looped, hold to play, toggle
        QStringList channelLog;
    } cases[] = {{3, {"3", "True", "False", "True"}, {"60 looping on"}},
                 {2, {"2", "True", "True", "False"}, {"60 looping on"}},
                 {1, {"1", "False", "False", "False"}, {"60 looping off"}},
                 // A position the switch does not have is stored as the mode and nothing else.
                 {4, {"4", "False", "False", "False"}, {}}};
    const NoteSlot& slot = context.NoteSlots[60];
    for (const auto& c : cases) {
        channels.log.clear();
        pads.loopOptionChanged(60, c.position);
        EXPECT_EQ(
            QStringList({FieldText(slot, "WavePlayMode"), FieldText(slot, "WaveLooped"),
                         FieldText(slot, "WaveHoldToPlay"), FieldText(slot, "WaveToggleOnOff")}),
            c.fields);
        EXPECT_EQ(channels.log, c.channelLog);
    }
    EXPECT_TRUE(context.FileChanged);
    EXPECT_EQ(PadControls::loopOptionToolTip(-1) + PadControls::loopOptionToolTip(4), "");
}

TEST_F(PadControlsTest, TheModeSelectorNamesTheWaveOrTheSlotsOwnNote) {
    NoteSlot& slot = context.NoteSlots.edit(65);
    const QString midiDescription = slot.Description;
    slot.WaveFileName = "/sounds/bell.wav";
    pads.modeSelectorChanged(65, 1);
    EXPECT_EQ(slot.Description, "Wave Sound /sounds/bell.wav");
    slot.MidiNoteNumber = 70;  // moved by a transpose
    pads.modeSelectorChanged(65, 0);
    EXPECT_EQ(slot.NoteFunction.value(), SlotFunction::Midi);
    EXPECT_EQ(slot.Description, midiDescription);
    EXPECT_TRUE(channels.log.isEmpty()) << "the mode does not touch the channel";
}

TEST_F(PadControlsTest, ControlsKeepTheFloorAndOnlyRealChangesAreSaved) {
    pads.volumeChanged(57, -10000);  // below the floor the fader has after start-up
    EXPECT_EQ(context.NoteSlots[57].WaveVolume.value(), -5000);
    pads.panChanged(58, -7500);

    // A control moved back to the value it has, a switch reporting its change twice, and a note
    // without a pad are no change to save; the last has no channel either.
    context.FileChanged = false;
    pads.loopOptionChanged(60, 0);
    pads.modeSelectorChanged(61, 0);
    channels.log.clear();
    pads.panChanged(58, -7500);
    pads.volumeChanged(40, -100);
    pads.loopOptionChanged(73, 2);
    EXPECT_EQ(channels.log, QStringList({"58 volume 0", "58 pan -7500"}));
    EXPECT_EQ(context.NoteSlots[40].WaveVolume.value(), 0);
    EXPECT_FALSE(context.FileChanged);
}

TEST_F(PadControlsTest, PressingAHeldKeyAgainPlaysOnceAndReleaseRaisesEveryHeldKey) {
    pads.keyPressed(60);
    pads.keyPressed(60);
    EXPECT_EQ(midiOut.sent.back(), (ShortMessage{144, 60, 127})) << "the slot's own velocity";
    // Dragging onto another key while the button is down plays that one too.
    pads.keyPressed(62);
    shown.clear();
    pads.keyReleased(62);
    EXPECT_EQ(Notes(), QStringList({"60 on", "62 on", "62 off"}));
    EXPECT_EQ(shown, QStringList({"key 60 up", "key 62 up"}));
    EXPECT_EQ(pads.HeldKeyCount(), 0);
    // The held keys are counted up to 750; further presses overwrite the last entry, never
    // write beyond the list.
    context.DefaultMidiVelocity = 0;  // silent presses keep the message log small
    for (int i = 0; i < 760; ++i) pads.keyPressed(i % 2 ? 58 : 57);
    EXPECT_EQ(pads.HeldKeyCount(), 750);
    shown.clear();
    pads.keyReleased(57);
    EXPECT_EQ(shown.size(), 750) << "the entry past the count is not raised";
    EXPECT_FALSE(context.FileChanged);
}

TEST_F(PadControlsTest, AClickNamesTheNoteTheSlotNowSendsAndAlwaysCountsAsAnEdit) {
    context.NoteSlots.edit(64).MidiNoteNumber = 36;  // changed by the note picker
    context.NoteSlots.edit(64).MidiPatch = 1;
    pads.keyClicked(64);
    EXPECT_EQ(context.NoteSlots[64].Description, "MIDI Note C 36  Bright Acoustic Piano");
    EXPECT_EQ(shown, QStringList({"picker 64", "marker 64"}));
    EXPECT_TRUE(context.FileChanged);
    // Clicking a wave pad too: the picker it opens writes straight into the table.
    context.FileChanged = false;
    MakeWavePad(66, "0").Description = "Wave Sound /sounds/hit.wav";
    pads.keyClicked(66);
    EXPECT_EQ(context.CurrentSlot, 66);
    EXPECT_EQ(context.NoteSlots[66].Description, "Wave Sound /sounds/hit.wav");
    EXPECT_TRUE(context.FileChanged);
}
