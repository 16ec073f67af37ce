/*
 * Checks the General MIDI name lookup against the shipped instrument and drum lists and against
 * missing lists. It checks single names, numbered list items, slot descriptions, note names and
 * input labels, and counts the prompts shown. Slots are built from field text so that lenient
 * reading of channel and patch is part of what is checked.
 */
#include "engine/gm_names.h"
#include "support/slot_text.h"

#include "components/prompts/scripted_prompts.h"
#include "engine/note_slots.h"

namespace {

// Fields are set through their text form, as a reset or setup file would store them, so padded or
// odd text reaches GetMidiInfoText as it would in use.
NoteSlot SlotOn(const char* channel, const char* patch) {
    NoteSlot slot;
    SetFieldText(slot, "MidiChannel", QString::fromLatin1(channel));
    SetFieldText(slot, "MidiPatch", QString::fromLatin1(patch));
    return slot;
}

}  // namespace

TEST(GmNames, LineKOfTheShippedListsNamesNumberK) {
    ScriptedPrompts prompts;
    GmNames names(QStringLiteral(OQ_SOURCE_DATA_DIR "/genmidi.txt"),
                  QStringLiteral(OQ_SOURCE_DATA_DIR "/genmididrums.txt"), prompts);
    EXPECT_EQ(names.GetInstrumentName(127), "Gunshot");
    // Drum numbers 34 and 82 give empty strings, while 35 and 81 have names.
    EXPECT_EQ(QStringList({names.GetDrumName(34), names.GetDrumName(35), names.GetDrumName(81),
                           names.GetDrumName(82)}),
              QStringList({"", "Acoustic Bass Drum", "Open Triangle", ""}));
    // List items carry the number right-aligned before the name.
    EXPECT_EQ(names.LoadInstrumentList(true).items.value(10), "  10   Music Box");
    // The reset writes channel text that may carry a leading blank; it still reads as 9.
    EXPECT_EQ(names.GetMidiInfoText(38, SlotOn(" 9", "40")), "MIDI Drum Note  Acoustic Snare");
    // A note above 127 still gets a name with its number and a trailing blank, while -1 gives an
    // empty string.
    EXPECT_EQ(names.GetNoteName(130), "A#/Bb 130 ");
    EXPECT_EQ(names.GetNoteName(-1), "");
    // By this point exactly one prompt has been shown, with the text "Invalid MIDI Note".
    EXPECT_TRUE(prompts.shownMessages.size() == 1 &&
                prompts.shownMessages[0].text == "Invalid MIDI Note");

    QStringList labels;
    for (int note : {48, 49, 56, 57, 72, 73}) labels << GmNames::GetInputLabel(note);
    EXPECT_EQ(labels,
              QStringList({"", "Adaptive Input 1", "Adaptive Input 8", "Note 1", "Note 16", ""}));
}

TEST(GmNames, MissingListsFallBackWithoutCrashing) {
    ScriptedPrompts prompts;
    GmNames names(QStringLiteral("/nonexistent/genmidi.txt"),
                  QStringLiteral("/nonexistent/genmididrums.txt"), prompts);
    // Without the instrument list, the description falls back to the patch number.
    EXPECT_EQ(names.GetMidiInfoText(60, SlotOn("0", "0")), "MIDI Note C 60  Instrument Number = 0");
    // On channel 9 a missing drum list leaves the name empty.
    EXPECT_EQ(names.GetMidiInfoText(60, SlotOn("9", "0")), "MIDI Drum Note  ");
    EXPECT_TRUE(prompts.shownMessages.isEmpty()) << "descriptions never ask";

    EXPECT_EQ(names.LoadInstrumentList(true).items.value(127), " 127");
    names.LoadDrumList(true);
    // Only the explicit list loads prompt, and each shows exactly one message.
    ASSERT_EQ(prompts.shownMessages.size(), 2);
    EXPECT_EQ(prompts.shownMessages[0].text, "MIDI Instrument info not found...");
    EXPECT_EQ(prompts.shownMessages[1].text, "MIDI Drum info not found...");
}
