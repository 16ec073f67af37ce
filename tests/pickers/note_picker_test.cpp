/*
 * Drives the note picker dialog over the dispatch fixture's dispatcher and recorded MIDI output.
 * It checks what the picker shows and what it writes back to the current slot. Opening loads the
 * slot without sending MIDI or marking the table edited. Spin box, list, staff and channel edits
 * are written to the slot at once. Scrub plays each step on a timer. Next and Previous move the
 * note marker, and Close clears it.
 */
#include "components/widgets/lever_switch.h"
#include "pickers/note_picker_dialog.h"
#include "pickers/staff_canvas.h"
#include "pickers/staff_geometry.h"
#include "support/dispatch_fixture.h"
#include "support/setup_file_builders.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace oq {
namespace {

// The note picker over the real dispatcher and the loopback MIDI port.
struct NotePickerTest : DispatchTest {
    // QPointer turns null once the dialog is deleted, so the delete in TearDown is harmless after
    // a test has deleted the dialog itself.
    QPointer<NotePickerDialog> picker;

    void TearDown() override { delete picker.data(); }
    // CurrentSlot is set before construction because the dialog loads the slot it names when it is
    // built.
    void open(int slot, const GmNames& lists) {
        context.CurrentSlot = slot;
        picker = new NotePickerDialog(context, lists, dispatcher, events);
    }
    void open(int slot) { open(slot, names); }
    void ClickStaff(int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(picker->picCanvas, button, {}, QPoint(130, y));
    }
    QPointF HeadTarget() const { return picker->picCanvas->noteHead().target(); }
    const StaffSprite& Sharp() const { return picker->picCanvas->sharpSign(); }
};

TEST_F(NotePickerTest, LoadShowsTheSlotWithoutSoundingOrEditingIt) {
    NoteSlot& slot = context.NoteSlots.edit(61);
    // Channel 3 is stored but shown as " 4", since the label counts from one.
    slot.MidiNoteNumber = 66;
    slot.MidiChannel = 3;
    slot.MidiBank = 2;
    slot.MidiVelocity = 100;
    slot.MidiPan = 20;
    slot.MidiPatch = 5;
    open(61);
    EXPECT_EQ(picker->spinMidiNoteValue->value(), 66);
    EXPECT_EQ(picker->lblMidiNoteNameDisplay->text(), "F#/Gb 66 ");
    EXPECT_EQ(picker->lblCurrentNoteDisplay->text(), "C#/Db 61 ");
    EXPECT_EQ(picker->lblCurrentLorrinNote->text(), "Note 5");
    EXPECT_EQ(picker->listMidiInstruments->currentRow(), 5);
    EXPECT_EQ(picker->listMidiDrums->currentRow(), 66);
    EXPECT_EQ(picker->lblMidiInstrument->text(), picker->listMidiInstruments->item(5)->text());
    EXPECT_EQ(picker->lblMidiChannel->text(), " 4");
    EXPECT_EQ(picker->lblMidiBank->text(), " 2");
    EXPECT_EQ(picker->lblMidiVelocity->text(), " 100");
    EXPECT_EQ(picker->lblMidiPan->text(), " 20");
    EXPECT_EQ(picker->switchScrub->position(), 1);
    EXPECT_EQ(picker->lblScrub->text(), "On");
    // 66 is a black key drawn at the height of 65. The head target sits 7.5 above that height, at
    // x 122.
    EXPECT_EQ(HeadTarget(), QPointF(122, TranslateIntoNotePosition(65) - 7.5));
    EXPECT_EQ(Sharp().target().x(), 105);
    EXPECT_EQ(slot.Description, names.GetMidiInfoText(66, slot));
    // Loading sent no MIDI and left SlotsEdited false, although the description was rebuilt for
    // note 66.
    EXPECT_TRUE(midiOut.sent.empty());
    EXPECT_FALSE(context.SlotsEdited);
}

TEST_F(NotePickerTest, ABlackKeyShowsTheSharpWithoutMovingTheHeadAndAWaveSlotKeepsItsDescription) {
    MakeWavePad(60, "0").Description = "Wave Sound /sounds/hit.wav";
    open(60);
    picker->switchScrub->setPosition(0);
    const QPointF head = HeadTarget();
    // 61 stands at the height of 60, so the head stays put and only the sharp appears, 18.5 above
    // note 60's 240.
    picker->spinMidiNoteValue->setValue(61);
    EXPECT_EQ(HeadTarget(), head);
    EXPECT_FALSE(Sharp().isHidden());
    EXPECT_EQ(Sharp().target(), QPointF(105, 240 - 18.5));
    // The spin box writes the slot at once and marks the table edited.
    EXPECT_EQ(storedText(context.NoteSlots[60].MidiNoteNumber), " 61");
    EXPECT_EQ(picker->listMidiDrums->currentRow(), 61);
    EXPECT_TRUE(context.SlotsEdited);
    picker->spinMidiNoteValue->setValue(62);
    EXPECT_TRUE(Sharp().isHidden());
    EXPECT_TRUE(midiOut.sent.empty());  // scrub off: silent
    picker->listMidiInstruments->setCurrentRow(3);
    EXPECT_EQ(storedText(context.NoteSlots[60].MidiPatch), " 3");
    // A wave slot's description survives a patch change.
    EXPECT_EQ(context.NoteSlots[60].Description, "Wave Sound /sounds/hit.wav");
}

// Scrub is on after opening this slot, so a value change sends a note-on and a timer sends the
// note-off later. The wait shows the window kept running and at least 50 ms passed.
TEST_F(NotePickerTest, ScrubSoundsEachStepForFiftyMillisecondsWithoutHoldingTheWindow) {
    open(60);
    QElapsedTimer clock;
    clock.start();
    picker->spinMidiNoteValue->setValue(61);
    EXPECT_EQ(Notes(), QStringList{"61 on"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notes().size() == 2; }, 2000));
    EXPECT_GE(clock.elapsed(), 50);
    // A step within the 50 ms ends the note before: no note is left hanging.
    picker->spinMidiNoteValue->setValue(62);
    // 62 is ended before 63 starts, so the six messages come in strict on-off pairs.
    picker->spinMidiNoteValue->setValue(63);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notes().size() == 6; }, 2000));
    EXPECT_EQ(Notes(), QStringList({"61 on", "61 off", "62 on", "62 off", "63 on", "63 off"}));
}

TEST_F(NotePickerTest, StaffClicksPickWhiteKeysAndTheRightButtonAuditions) {
    open(64);
    picker->switchScrub->setPosition(0);
    // y 239 snaps to 240, which is note 60. y 244 snaps to 246, which is 59. y 470 clamps to 450,
    // which is 0. y 2 snaps to the top, which decodes to no note, so 0 stays.
    const int clicks[][2] = {{239, 60}, {244, 59}, {470, 0}, {2, 0}};
    for (const auto& [y, note] : clicks) {
        ClickStaff(y);
        EXPECT_EQ(picker->spinMidiNoteValue->value(), note) << y;
    }
    EXPECT_EQ(HeadTarget().y(), 0);  // the very top moves the head but keeps the note
    EXPECT_EQ(storedText(context.NoteSlots[64].MidiNoteNumber), " 0");

    // The right button sounds the slot's current note 0, not the note under the pointer, until it
    // is released, and leaves the value unchanged.
    QTest::mousePress(picker->picCanvas, Qt::RightButton, {}, QPoint(130, 100));
    EXPECT_EQ(Notes(), QStringList{"0 on"});
    QTest::mouseRelease(picker->picCanvas, Qt::RightButton, {}, QPoint(130, 100));
    EXPECT_EQ(Notes(), QStringList({"0 on", "0 off"}));
    EXPECT_EQ(picker->spinMidiNoteValue->value(), 0);
}

TEST_F(NotePickerTest, DrumChannelPutsTheDrumsLeftAndPercussionBackGoesToChannelZero) {
    open(60);
    picker->show();
    auto drumsLeft = [this] {
        // Activating the layout now places the lists, so their x positions reflect the swap before
        // they are read.
        picker->layout()->activate();
        return picker->listMidiDrums->x() < picker->listMidiInstruments->x();
    };
    EXPECT_FALSE(drumsLeft());
    // A double click on the channel label sets channel 9, shown as 10, switches percussion on and
    // puts the drums list first.
    QTest::mouseDClick(picker->lblMidiChannel, Qt::LeftButton);
    EXPECT_TRUE(drumsLeft());
    EXPECT_EQ(picker->switchSelectInstrument_Percussion->position(), 1);
    EXPECT_EQ(context.NoteSlots[60].MidiChannel.value(), 9);
    EXPECT_EQ(picker->lblMidiChannel->text(), " 10");

    // Any other channel turns the switch off. Turning it back on rewrites the description as a
    // drum note, and turning it off resets the channel to 0.
    picker->spinMidiChannel->setValue(5);
    EXPECT_EQ(picker->switchSelectInstrument_Percussion->position(), 0);
    picker->switchSelectInstrument_Percussion->setPosition(1);
    EXPECT_EQ(context.NoteSlots[60].Description.left(16), "MIDI Drum Note  ");
    picker->switchSelectInstrument_Percussion->setPosition(0);
    EXPECT_EQ(context.NoteSlots[60].MidiChannel.value(), 0);
    EXPECT_FALSE(drumsLeft());
}

TEST_F(NotePickerTest, BrowsingStopsAtBothEndsDefaultReloadsAndCloseTakesTheMarkerAway) {
    QSignalSpy marker(&events, &ProgramEvents::noteMarkerMoved);
    // Next at 72 and Previous at 57 leave the slot where it is and move no marker. Each picker is
    // deleted before the next one opens.
    for (auto [slot, button] : {std::pair{72, &NotePickerDialog::cmdNext},
                                std::pair{57, &NotePickerDialog::cmdPrevious}}) {
        open(slot);
        (picker->*button)->click();
        EXPECT_EQ(context.CurrentSlot, slot);
        delete picker.data();
    }
    EXPECT_EQ(marker.count(), 0);
    open(60);
    picker->cmdNext->click();
    EXPECT_EQ(context.CurrentSlot, 61);
    EXPECT_EQ(picker->lblCurrentNoteDisplay->text(), "C#/Db 61 ");
    EXPECT_EQ(marker.takeLast().at(0).toInt(), 61);
    EXPECT_EQ(Notes(), QStringList{"61 on"}) << "scrub is on: the reload sounds the new note";
    picker->switchScrub->setPosition(0);
    picker->spinMidiChannel->setValue(4);
    // Slot 61 becomes a wave pad, and a note-on for it starts the sound. Default then returns the
    // slot to MIDI defaults, which stops the sound and resets channel 4 to 0.
    MakeWavePad(61, "3");
    dispatcher.ProcessInputData(144, 61, 100);  // a loop sounds when the pad goes back to MIDI
    picker->cmdDefault->click();
    EXPECT_TRUE(!Sounding(61) && Playing(61) == "False");
    EXPECT_EQ(context.NoteSlots[61].MidiChannel.value(), 0);
    EXPECT_EQ(picker->lblMidiChannel->text(), " 1");
    picker->cmdClose->click();
    // Close sends -1 to take the marker away.
    EXPECT_EQ(marker.takeLast().at(0).toInt(), -1);
}

TEST_F(NotePickerTest, ListFilesShorterThanTheSlotsNumbersSelectNothing) {
    QTemporaryDir dir;
    for (const char* name : {"/genmidi.txt", "/genmididrums.txt"})
        ASSERT_TRUE(writeFile(dir.path() + name, "One\r\nTwo\r\n"));
    // Lists of only two names: patch 5 and note 60 match no row, so both lists select nothing
    // while the slot keeps its values. Row 1 can still be chosen and written.
    GmNames shortLists(dir.path() + "/genmidi.txt", dir.path() + "/genmididrums.txt", prompts);
    context.NoteSlots.edit(60).MidiPatch = 5;
    open(60, shortLists);
    EXPECT_EQ(picker->listMidiInstruments->currentRow(), -1);
    EXPECT_EQ(picker->listMidiDrums->currentRow(), -1);
    EXPECT_EQ(picker->spinMidiNoteValue->value(), 60);
    EXPECT_EQ(context.NoteSlots[60].MidiPatch.value(), 5);
    picker->listMidiInstruments->setCurrentRow(1);
    EXPECT_EQ(storedText(context.NoteSlots[60].MidiPatch), " 1");
}

}  // namespace
}  // namespace oq
