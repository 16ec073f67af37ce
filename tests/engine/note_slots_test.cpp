/*
 * Checks the slot table reset and the startup defaults, using the shared dispatch fixture.
 * InitializeAllMidiNotes must give every slot its own note number and otherwise identical fields,
 * clear any wave state, and close each pad's channel in pad order. GetStartupDefaults must read
 * stored text leniently before the reset copies those values into every slot.
 */
#include "support/dispatch_fixture.h"

using SlotTableTest = DispatchTest;  // after a reset with no stored defaults

TEST_F(SlotTableTest, ResetGivesEverySlotItsOwnNoteAndTheSameDefaults) {
    context.NoteSlots.edit(60).WaveFileName = QStringLiteral("/tmp/kick.wav");
    context.NoteSlots.edit(60).WavePlaying = true;
    // Slot 60 is given a file and a playing flag first, so the reset is seen clearing them.
    InitializeAllMidiNotes(context, names, channels);
    // Checks that slot n sends note n, then blanks the note and description, the only fields
    // allowed to differ between slots.
    const auto withoutNote = [&](int n) {
        NoteSlot slot = context.NoteSlots[n];
        EXPECT_EQ(slot.MidiNoteNumber, n);
        slot.MidiNoteNumber = 0;
        slot.Description.clear();
        return slot;
    };
    // Comparing each slot with slot 0 proves every other field came out the same.
    for (int n = 0; n < kSlotCount; ++n) EXPECT_EQ(withoutNote(n), withoutNote(0)) << n;
    EXPECT_EQ(QStringList({context.NoteSlots[60].WaveFileName,
                           FieldText(context.NoteSlots[60], "WavePlaying"),
                           context.NoteSlots[60].Description}),
              QStringList({"", "False", "MIDI Note C 60  Acoustic Grand Piano"}));
    // Each pad's channel lets go of its wave, in pad order, and nothing else is asked of them.
    QStringList expected;
    for (int note = kFirstPad; note <= kLastPad; ++note)
        expected << QString::number(note) + " close";
    // The log is cleared in SetUp, so it holds only this second reset's closes.
    EXPECT_EQ(channels.log, expected);
}

TEST_F(SlotTableTest, StoredDefaultsAreReadLenientlyAndCopiedIntoEverySlot) {
    MemorySettingsStore settings;
    // Each value tests one reading rule: leading blanks are skipped, text with no digits reads as
    // 0, and a number followed by text keeps the number.
    const char* stored[][2] = {{"MidiChannel", "9"},
                               {"MidiBank", " 3"},
                               {"MidiVelocity", "abc"},
                               {"MidiPatch", "40 violins"},
                               {"MidiMainVolume", "90"}};
    for (const auto& [key, text] : stored) settings.setValue("Defaults", key, text);
    GetStartupDefaults(context, settings);
    EXPECT_EQ(
        QList<int>({context.DefaultMidiChannel, context.DefaultMidiBank,
                    context.DefaultMidiVelocity, context.DefaultMidiPatch, context.MidiMainVolume}),
        QList<int>({9, 3, 0, 40, 90}))
        << "unreadable text is 0, not the built-in 127";

    InitializeAllMidiNotes(context, names, channels);
    const NoteSlot& slot = context.NoteSlots[38];
    EXPECT_EQ(QStringList({FieldText(slot, "MidiChannel"), FieldText(slot, "MidiBank"),
                           FieldText(slot, "MidiVelocity"), FieldText(slot, "MidiPatch")}),
              QStringList({"9", "3", "0", "40"}));
    // Slot 38 on the stored channel 9 is described with its drum name.
    EXPECT_EQ(slot.Description, "MIDI Drum Note  Acoustic Snare");
}
