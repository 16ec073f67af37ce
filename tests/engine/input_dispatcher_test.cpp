// Slot messages and note-offs go through the MIDI In pump in tests/midi, the play modes are heard
// in pad_sound_test.cpp; here what only the dispatcher decides.
#include "support/dispatch_fixture.h"

using MidiSlotDispatch = DispatchTest;
using WaveSlotDispatch = DispatchTest;

TEST_F(MidiSlotDispatch, SlotValuesStayInsideTheirBytesAndOnlyNotesPlay) {
    // The slot index stays, the note sent moves; values outside a data byte are kept inside it,
    // never turned into another message kind.
    NoteSlot& moved = context.NoteSlots.edit(57);
    moved.MidiNoteNumber = 69;
    SetFieldText(moved, "MidiVelocity", "abc");
    moved.MidiPan = 300;
    moved.MidiBank = -4;
    dispatcher.ProcessInputData(144, 57, 100);
    EXPECT_EQ(midiOut.sent, Messages({{176, 0, 0}, {192, 0, 0}, {176, 10, 127}, {144, 69, 0}}));

    // Controllers, pitch bend and the like send nothing for a MIDI slot; a note-off on any
    // channel sends one note-on at 0.
    midiOut.sent.clear();
    const int statusAndVelocity[][2] = {{176, 127}, {224, 64}, {127, 64}, {143, 64}};
    for (const auto& [status, velocity] : statusAndVelocity)
        dispatcher.ProcessInputData(status, 57, velocity);
    EXPECT_EQ(midiOut.sent, Messages({{144, 69, 0}}));

    midiOut.sent.clear();
    moved.MidiChannel = 16;
    for (int note : {57, 200, -1}) dispatcher.ProcessInputData(144, note, 100);
    EXPECT_TRUE(midiOut.sent.empty());
}

// A note held while a transpose (or any edit) moves the slot's note or channel ends the note it
// started: nothing hangs on the sound module.
TEST_F(MidiSlotDispatch, ANoteOffEndsTheNoteThatWasSentEvenAfterTheSlotChanged) {
    NoteSlot& slot = context.NoteSlots.edit(60);
    slot.MidiChannel = 2;
    slot.MidiNoteNumber = 60;
    slot.MidiVelocity = 90;
    dispatcher.ProcessInputData(144, 60, 100);
    context.NoteSlots.edit(60).MidiChannel = 3;
    context.NoteSlots.edit(60).MidiNoteNumber = 61;
    midiOut.sent.clear();
    dispatcher.ProcessInputData(128, 60, 0);
    dispatcher.ProcessInputData(128, 60, 0);  // nothing held any more: the slot's note as it is
    EXPECT_EQ(midiOut.sent, Messages({{146, 60, 0}, {147, 61, 0}}));
}

TEST_F(WaveSlotDispatch, ToggleWithoutASoundFlipsAndUnknownModesPlayNothing) {
    // A toggle pad with no wave assigned plays nothing but still flips its state.
    NoteSlot& empty = MakeWavePad(71, "3", "");
    empty.WaveAssigned = false;
    QStringList flags;
    for (int i = 0; i < 3; ++i) {
        dispatcher.ProcessInputData(144, 71, 100);
        flags << Playing(71);
    }
    EXPECT_EQ(flags, QStringList({"True", "False", "True"}));
    EXPECT_TRUE(prompts.shownMessages.isEmpty());

    MakeWavePad(60, "7");
    SetFieldText(context.NoteSlots.edit(61), "NoteFunction", "4");
    MakeWavePad(20, "0");  // wave fields outside the pads are stored but nothing plays them
    for (int note : {60, 61, 20}) dispatcher.ProcessInputData(144, note, 100);
    for (int note = kFirstPad; note <= kLastPad; ++note) EXPECT_FALSE(Sounding(note)) << note;
    EXPECT_TRUE(midiOut.sent.empty());
    EXPECT_EQ(Playing(20), "False");
}
