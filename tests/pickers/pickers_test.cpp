// The staff, the note picker and the instrument picker, over the real dispatcher and the loopback
// MIDI port, and opened from the whole program.
#include "components/widgets/lever_switch.h"
#include "components/widgets/piano_key.h"
#include "pickers/instrument_picker_dialog.h"
#include "pickers/note_picker_dialog.h"
#include "pickers/staff_canvas.h"
#include "pickers/staff_geometry.h"
#include "support/dispatch_fixture.h"
#include "support/menu_entry.h"
#include "support/program_fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace oq {
namespace {

// Where each note stands on the staff, and which note a click there picks.
TEST(StaffGeometry, EveryWhiteKeyDecodesFromItsPositionAndBlackKeysShareTheOneBelow) {
    // Note 0 sits lowest at y 450, 60 at 240 and 127 at 6, so rising notes move up the canvas.
    for (auto [note, y] : {std::pair{0, 450}, {60, 240}, {127, 6}})
        EXPECT_EQ(TranslateIntoNotePosition(note), y) << note;
    for (int note = 0; note <= 127; ++note) {
        const float y = TranslateIntoNotePosition(note);
        // A black key shares the y of the white key below it, so only white keys decode back from
        // their own position.
        if (SharpNote(note)) {
            EXPECT_EQ(y, TranslateIntoNotePosition(note - 1)) << note;
        } else {
            EXPECT_EQ(DecodeNote(y), note) << note;
        }
    }
    // y 0 lies above the top note, 241 falls between two steps and 456 lies below the lowest line,
    // so none of them decodes to a note.
    for (float y : {0.0f, 241.0f, 456.0f}) EXPECT_EQ(DecodeNote(y), std::nullopt) << y;
}

TEST(StaffGeometry, MouseSnapsToTheNearestStepAndClampsAtTheBottom) {
    struct Case {
        double mouse;
        float snapped;
        std::optional<int> note;
    };
    // Steps are 6 apart around 240: 243 rounds down to 240 and 244 rounds up to 246. 470 clamps to
    // 450, the bottom. At the top, 0, 1 and 3 all snap to 0, which is no note. -4 comes back
    // unchanged because only the bottom is clamped.
    const Case cases[] = {{239, 240, 60}, {243, 240, 60}, {244, 246, 59}, {470, 450, 0},
                          {0, 0, {}},     {1, 0, {}},     {3, 0, {}},     {-4, -4, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(snapToStaff(c.mouse), c.snapped) << c.mouse;
        EXPECT_EQ(DecodeNote(snapToStaff(c.mouse)), c.note) << c.mouse;
    }
}

// The note picker over the real dispatcher and the loopback MIDI port.
struct NotePickerTest : DispatchTest {
    // QPointer turns null once the dialog is deleted, so TearDown may delete it even after a test
    // already has.
    QPointer<NotePickerDialog> picker;

    void TearDown() override { delete picker.data(); }
    // CurrentSlot is set first because the dialog loads the slot it names when it is built.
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

TEST_F(NotePickerTest, LoadShowsTheSlotWithoutSoundingOrEditingItAndTheDrumChannelSetsPercussion) {
    NoteSlot& slot = context.NoteSlots.edit(61);
    slot.MidiNoteNumber = 66;
    // Stored channel 3 shows as " 4", since the label counts from one.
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
    EXPECT_EQ(picker->lblMidiVelocity->text(), " 100");
    // 66 is a black key drawn at the height of 65, with the head target 7.5 above that, at x 122.
    EXPECT_EQ(HeadTarget(), QPointF(122, TranslateIntoNotePosition(65) - 7.5));
    EXPECT_EQ(slot.Description, names.GetMidiInfoText(66, slot));
    // Loading sends no MIDI and leaves SlotsEdited false, although the description is rebuilt for
    // 66.
    EXPECT_TRUE(midiOut.sent.empty());
    EXPECT_FALSE(context.SlotsEdited);

    // A double click on the channel makes it the drums' one, and percussion off goes back to 1.
    QTest::mouseDClick(picker->lblMidiChannel, Qt::LeftButton);
    EXPECT_EQ(picker->switchSelectInstrument_Percussion->position(), 1);
    // Channel 9 is the drums' channel, shown as 10 in the label.
    EXPECT_EQ(context.NoteSlots[61].MidiChannel.value(), 9);

    // Any other channel turns percussion off. Switching it on rewrites the description as a drum
    // note, and switching it off sets the channel to 0.
    picker->spinMidiChannel->setValue(5);
    EXPECT_EQ(picker->switchSelectInstrument_Percussion->position(), 0);
    picker->switchSelectInstrument_Percussion->setPosition(1);
    EXPECT_EQ(context.NoteSlots[61].Description.left(16), "MIDI Drum Note  ");
    picker->switchSelectInstrument_Percussion->setPosition(0);
    EXPECT_EQ(context.NoteSlots[61].MidiChannel.value(), 0);
}

TEST_F(NotePickerTest, ABlackKeyShowsTheSharpWithoutMovingTheHeadAndAWaveSlotKeepsItsDescription) {
    MakeWavePad(60, "0").Description = "Wave Sound /sounds/hit.wav";
    open(60);
    picker->switchScrub->setPosition(0);
    const QPointF head = HeadTarget();
    // 61 stands at the height of 60, so the head does not move and only the sharp appears, 18.5
    // above note 60's 240.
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
    // A wave slot keeps its description when its patch changes.
    EXPECT_EQ(context.NoteSlots[60].Description, "Wave Sound /sounds/hit.wav");
}

TEST_F(NotePickerTest, ScrubSoundsEachStepForFiftyMillisecondsWithoutHoldingTheWindow) {
    // Scrub is on after opening, so each step sends a note-on and a timer sends the matching
    // note-off at least 50 ms later, without blocking the event loop.
    open(60);
    QElapsedTimer clock;
    clock.start();
    picker->spinMidiNoteValue->setValue(61);
    EXPECT_EQ(Notes(), QStringList{"61 on"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notes().size() == 2; }, 2000));
    EXPECT_GE(clock.elapsed(), 50);
    // A step within the 50 ms ends the note before: no note is left hanging.
    picker->spinMidiNoteValue->setValue(62);
    picker->spinMidiNoteValue->setValue(63);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notes().size() == 6; }, 2000));
    EXPECT_EQ(Notes(), QStringList({"61 on", "61 off", "62 on", "62 off", "63 on", "63 off"}));
}

TEST_F(NotePickerTest, StaffClicksPickWhiteKeysAndTheRightButtonAuditions) {
    open(64);
    picker->switchScrub->setPosition(0);
    // 239 snaps to 240, which is note 60, and 244 snaps to 246, which is 59. 470 clamps to 450,
    // which is 0. y 2 snaps to the top, where no note decodes, so 0 remains.
    const int clicks[][2] = {{239, 60}, {244, 59}, {470, 0}, {2, 0}};
    for (const auto& [y, note] : clicks) {
        ClickStaff(y);
        EXPECT_EQ(picker->spinMidiNoteValue->value(), note) << y;
    }
    EXPECT_EQ(HeadTarget().y(), 0);  // the very top moves the head but keeps the note
    EXPECT_EQ(storedText(context.NoteSlots[64].MidiNoteNumber), " 0");

    // The right button plays the slot's current note 0 rather than the note under the pointer, and
    // the release ends it.
    QTest::mousePress(picker->picCanvas, Qt::RightButton, {}, QPoint(130, 100));
    EXPECT_EQ(Notes(), QStringList{"0 on"});
    QTest::mouseRelease(picker->picCanvas, Qt::RightButton, {}, QPoint(130, 100));
    EXPECT_EQ(Notes(), QStringList({"0 on", "0 off"}));
    EXPECT_EQ(picker->spinMidiNoteValue->value(), 0);
}

TEST_F(NotePickerTest, BrowsingStopsAtBothEndsDefaultReloadsAndCloseTakesTheMarkerAway) {
    QSignalSpy marker(&events, &ProgramEvents::noteMarkerMoved);
    // Next at 72 and Previous at 57 leave the slot unchanged and send no marker. Each picker is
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
    // Scrub is still on, so loading slot 61 through Next sounds it.
    EXPECT_EQ(Notes(), QStringList{"61 on"}) << "scrub is on: the reload sounds the new note";
    picker->switchScrub->setPosition(0);
    picker->spinMidiChannel->setValue(4);
    // Slot 61 becomes a wave pad and a note-on starts its sound. Default returns the slot to MIDI,
    // stops the sound and resets channel 4 to 0, shown as 1.
    MakeWavePad(61, "3");
    dispatcher.ProcessInputData(144, 61, 100);  // a loop sounds when the pad goes back to MIDI
    picker->cmdDefault->click();
    EXPECT_TRUE(!Sounding(61) && Playing(61) == "False");
    EXPECT_EQ(context.NoteSlots[61].MidiChannel.value(), 0);
    EXPECT_EQ(picker->lblMidiChannel->text(), " 1");
    picker->cmdClose->click();
    // Close sends -1, which takes the marker away.
    EXPECT_EQ(marker.takeLast().at(0).toInt(), -1);
}

using InstrumentPickerTest = DispatchTest;

// Only a number on the list sets the index; choosing alone changes nothing, Select with nothing
// chosen does nothing, and Select gives the pads and only the pads the instrument.
TEST_F(InstrumentPickerTest, SetIndexTakesListedNumbersAndSelectGivesOnlyThePadsTheInstrument) {
    MakeWavePad(60, "0").Description = "Wave Sound /sounds/hit.wav";
    // A copy of the whole table, so that any change made by the index field or by an empty Select
    // shows as inequality.
    const NoteSlotTable before = context.NoteSlots;
    InstrumentPickerDialog picker(context, names, events);
    QSignalSpy accepted(&picker, &QDialog::accepted);
    // Row 40 is taken. 500 and -2 lie outside the list, so row 40 stays. -1 clears the selection,
    // and both the row and the label read -1.
    for (auto [text, row] : {std::pair{"40", 40}, {"500", 40}, {"-2", 40}, {"-1", -1}}) {
        picker.txtListIndexNumber->setText(text);
        picker.cmdSetListIndex->click();
        EXPECT_EQ(picker.listMidiInstruments->currentRow(), row) << text;
        EXPECT_EQ(picker.lblListIndex->text(), QString::number(row)) << text;
    }
    picker.cmdSelect->click();  // nothing chosen now: nothing happens
    EXPECT_EQ(context.NoteSlots, before);
    EXPECT_EQ(accepted.count(), 0);

    picker.listMidiInstruments->setCurrentRow(5);
    EXPECT_EQ(picker.lblListIndex->text(), "5");
    picker.cmdSelect->click();
    EXPECT_EQ(accepted.count(), 1);
    // Every one of the 128 slots is checked: pads read " 5", and all other slots keep "0".
    for (int note = 0; note < 128; ++note) {
        EXPECT_EQ(storedText(context.NoteSlots[note].MidiPatch), isPad(note) ? " 5" : "0") << note;
    }
    EXPECT_EQ(context.NoteSlots[60].Description, "Wave Sound /sounds/hit.wav");
    // A MIDI pad's description is rebuilt from the note name, the number and the instrument name,
    // while wave pad 60 keeps its own.
    EXPECT_EQ(context.NoteSlots[61].Description,
              "MIDI Note C#/Db 61  " + names.GetInstrumentName(5));
    EXPECT_TRUE(context.SlotsEdited);
}

// The whole program: a click on a key of the on-screen keyboard opens the note picker for its
// slot, afresh for every click; the Settings menu opens the instrument picker.
TEST_F(ProgramTest, KeyClicksAndTheMenuOpenThePickers) {
    build();
    GmNames names(QStringLiteral(OQ_SOURCE_DATA_DIR "/genmidi.txt"),
                  QStringLiteral(OQ_SOURCE_DATA_DIR "/genmididrums.txt"), *prompts);
    // Fills every slot from the GM name lists in the source data folder before any key is clicked.
    InitializeAllMidiNotes(program->context(), names, Channels());
    // Two clicks leave one picker, and it shows the second key, 64.
    QTest::mouseClick(program->padsPanel().key(62), Qt::LeftButton);
    QTest::mouseClick(program->padsPanel().key(64), Qt::LeftButton);
    const auto pickers = program->window().findChildren<NotePickerDialog*>();
    ASSERT_EQ(pickers.size(), 1);
    EXPECT_TRUE(pickers[0]->isVisible());
    EXPECT_EQ(pickers[0]->lblCurrentNoteDisplay->text(), "E 64 ");
    pickers[0]->spinMidiNoteValue->setValue(65);
    // Tracks slot 64's stored note through the file and transpose steps below.
    const Stored<int>& note = program->context().NoteSlots[64].MidiNoteNumber;

    // The open picker's edits are asked about; it steps on from a file opened or a transpose.
    QTemporaryDir dir;
    // Saved as a.set at 65, then stepped to 66 unsaved. Answering No and reopening a.set restores
    // 65, so the next step gives 66 again and only the one save question was shown.
    prompts->chooseFileNext(dir.filePath("a.set"));
    MenuEntry(program->window(), "mnuSaveAs")->trigger();
    pickers[0]->spinMidiNoteValue->stepUp();
    prompts->answerNext(PromptButton::No);
    prompts->chooseFileNext(dir.filePath("a.set"));
    MenuEntry(program->window(), "mnuOpen")->trigger();
    EXPECT_EQ(prompts->shownMessages.size(), 1);
    pickers[0]->spinMidiNoteValue->stepUp();
    EXPECT_EQ(storedText(note), " 66");
    // Transpose moves the slot from 66 to 67, and the picker steps on from there to 68.
    MenuEntry(program->window(), "mnuTransposeUp")->trigger();
    pickers[0]->spinMidiNoteValue->stepUp();
    EXPECT_EQ(storedText(note), " 68");
    MenuEntry(program->window(), "mnuSave")->trigger();

    // Queued so it runs once the modal instrument picker is showing. It picks row 5 and selects,
    // after which the menu trigger returns.
    QTimer::singleShot(0, &program->window(), [this] {
        auto* picker = program->window().findChild<InstrumentPickerDialog*>();
        ASSERT_TRUE(picker && picker->isModal());
        picker->listMidiInstruments->setCurrentRow(5);
        picker->cmdSelect->click();
    });
    MenuEntry(program->window(), "mnuGlobalInstrumentChange")->trigger();
    // Slot 57 got patch 5, and the open note picker's list follows it to row 5.
    EXPECT_EQ(storedText(program->context().NoteSlots[57].MidiPatch), " 5");
    EXPECT_EQ(pickers[0]->listMidiInstruments->currentRow(), 5);
    // New after the unsaved transpose asks a second question, and No discards the changes.
    prompts->answerNext(PromptButton::No);
    MenuEntry(program->window(), "mnuNew")->trigger();
    EXPECT_EQ(prompts->shownMessages.size(), 2) << "Save changes to your file??";
}

}  // namespace
}  // namespace oq
