// The keys, the limit of +50 and the labels are driven through the window in tests/app; here what
// the commands do to the table, which the dispatcher plays as it plays any edit.
#include "engine/global_midi_commands.h"
#include "support/dispatch_fixture.h"

namespace {

struct GlobalMidiCommandsTest : DispatchTest {
    GlobalMidiCommands commands{context, names, events};
};

}  // namespace

TEST_F(GlobalMidiCommandsTest, TransposeWrapsNotesFollowsDescriptionsAndStopsAtMinusFifty) {
    context.NoteSlots.edit(36).MidiChannel = 9;  // a drum slot
    context.NoteSlots.edit(36).Description = "MIDI Drum Note  Bass Drum 1";
    MakeWavePad(60, "0").Description = "Wave Sound /sounds/hit.wav";
    const NoteSlotTable before = context.NoteSlots;
    ASSERT_TRUE(commands.transposeUp().has_value());
    EXPECT_EQ(context.NoteSlots[127].MidiNoteNumber.value(), 0);
    EXPECT_EQ(context.NoteSlots[127].Description, "MIDI Note C 0  Acoustic Grand Piano");
    EXPECT_EQ(context.NoteSlots[36].Description, "MIDI Drum Note  Side Stick");
    EXPECT_EQ(context.NoteSlots[60].Description, "Wave Sound /sounds/hit.wav");
    EXPECT_TRUE(context.FileChanged);
    commands.transposeDown();
    EXPECT_TRUE(context.NoteSlots == before) << "a step up and a step down cancel";
    commands.transposeDown();
    EXPECT_EQ(context.NoteSlots[0].MidiNoteNumber.value(), 127);

    context.GlobalTranspose = -50;
    context.FileChanged = false;
    const NoteSlotTable atLimit = context.NoteSlots;
    EXPECT_FALSE(commands.transposeDown().has_value());
    EXPECT_EQ(context.GlobalTranspose, -50);
    EXPECT_TRUE(context.NoteSlots == atLimit);
    EXPECT_FALSE(context.FileChanged);
}

TEST_F(GlobalMidiCommandsTest, VelocityStaysWithinAMidiByteInEverySlot) {
    commands.velocityUp();  // every slot already has 127
    EXPECT_FALSE(context.FileChanged);
    context.NoteSlots.edit(58).MidiVelocity = 0;
    SetFieldText(context.NoteSlots.edit(59), "MidiVelocity", "abc");
    const QString description = context.NoteSlots[57].Description;
    EXPECT_EQ(commands.velocityDown().labels.mid(0, 3), QStringList({"126", "0", "0"}));
    EXPECT_EQ(context.NoteSlots[57].Description, description);
    EXPECT_TRUE(context.FileChanged);
}
