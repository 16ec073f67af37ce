/*
 * Tests the dialog that gives every pad one instrument, and opening both pickers from the running
 * program. Select with no row chosen changes nothing, and a chosen row's patch goes to pad slots
 * only. The set-index field accepts only numbers on the list, and Escape rejects. The program test
 * edits through an open note picker across save, open, transpose and new.
 */
#include "components/widgets/piano_key.h"
#include "pickers/instrument_picker_dialog.h"
#include "pickers/note_picker_dialog.h"
#include "pickers/staff_canvas.h"
#include "support/dispatch_fixture.h"
#include "support/menu_entry.h"
#include "support/program_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace oq {
namespace {

using InstrumentPickerTest = DispatchTest;

TEST_F(InstrumentPickerTest, SelectGivesThePadsAndOnlyThePadsTheInstrument) {
    MakeWavePad(60, "0").Description = "Wave Sound /sounds/hit.wav";
    // A copy of the whole table, so that any change from an empty Select or from Escape shows as
    // inequality.
    const NoteSlotTable before = context.NoteSlots;
    InstrumentPickerDialog picker(context, names, events);
    QSignalSpy accepted(&picker, &QDialog::accepted);
    picker.cmdSelect->click();  // nothing chosen yet: nothing happens
    EXPECT_EQ(context.NoteSlots, before);
    EXPECT_EQ(accepted.count(), 0);

    picker.listMidiInstruments->setCurrentRow(5);
    EXPECT_EQ(picker.lblListIndex->text(), "5");
    picker.cmdSelect->click();
    EXPECT_EQ(accepted.count(), 1);
    // All 128 slots are checked: pads read " 5", the stored text of a set value, and every other
    // slot keeps "0".
    for (int note = 0; note < 128; ++note) {
        EXPECT_EQ(storedText(context.NoteSlots[note].MidiPatch), isPad(note) ? " 5" : "0") << note;
    }
    // The wave pad keeps its wave description. A MIDI pad's description is rebuilt from the note
    // name, the number and the chosen instrument's name.
    EXPECT_EQ(context.NoteSlots[60].Description, "Wave Sound /sounds/hit.wav");
    EXPECT_EQ(context.NoteSlots[61].Description,
              "MIDI Note C#/Db 61  " + names.GetInstrumentName(5));
    EXPECT_TRUE(context.SlotsEdited);
}

TEST_F(InstrumentPickerTest, SetIndexRefusesNumbersOutsideTheListAndEscapeChangesNothing) {
    const NoteSlotTable before = context.NoteSlots;
    InstrumentPickerDialog picker(context, names, events);
    // Row 40 is on the list and is taken. 500 and -2 are not on it, so row 40 stays. -1 clears the
    // selection, and the label then shows -1.
    for (auto [text, row] : {std::pair{"40", 40}, {"500", 40}, {"-2", 40}, {"-1", -1}}) {
        picker.txtListIndexNumber->setText(text);
        picker.cmdSetListIndex->click();
        EXPECT_EQ(picker.listMidiInstruments->currentRow(), row) << text;
        EXPECT_EQ(picker.lblListIndex->text(), QString::number(row)) << text;
    }
    picker.listMidiInstruments->setCurrentRow(7);
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(context.NoteSlots, before);
}

// The whole program: a click on a key of the on-screen keyboard opens the note picker for its
// slot, afresh for every click; the Settings menu opens the instrument picker.
TEST_F(ProgramTest, KeyClicksAndTheMenuOpenThePickers) {
    build();
    GmNames names(QStringLiteral(OQ_SOURCE_DATA_DIR "/genmidi.txt"),
                  QStringLiteral(OQ_SOURCE_DATA_DIR "/genmididrums.txt"), *prompts);
    InitializeAllMidiNotes(program->context(), names, Channels());
    // Two clicks leave a single picker, and it shows the second key's slot, 64.
    QTest::mouseClick(program->padsPanel().key(62), Qt::LeftButton);
    QTest::mouseClick(program->padsPanel().key(64), Qt::LeftButton);
    const auto pickers = program->window().findChildren<NotePickerDialog*>();
    ASSERT_EQ(pickers.size(), 1);
    EXPECT_TRUE(pickers[0]->isVisible());
    EXPECT_EQ(pickers[0]->lblCurrentNoteDisplay->text(), "E 64 ");
    pickers[0]->spinMidiNoteValue->setValue(65);
    const Stored<int>& note = program->context().NoteSlots[64].MidiNoteNumber;
    EXPECT_EQ(storedText(note), " 65");

    // The open picker's edits are asked about; it steps on from a file opened or a transpose.
    QTemporaryDir dir;
    // The slot is saved as a.set at 65, then stepped to 66 unsaved. Answering No to the save
    // question and reopening a.set brings back 65, so the next step gives 66 again.
    prompts->chooseFileNext(dir.filePath("a.set"));
    MenuEntry(program->window(), "mnuSaveAs")->trigger();
    pickers[0]->spinMidiNoteValue->stepUp();
    prompts->answerNext(PromptButton::No);
    prompts->chooseFileNext(dir.filePath("a.set"));
    MenuEntry(program->window(), "mnuOpen")->trigger();
    EXPECT_EQ(prompts->shownMessages.size(), 1);
    pickers[0]->spinMidiNoteValue->stepUp();
    EXPECT_EQ(storedText(note), " 66");
    // Transpose raises the slot from 66 to 67, and the picker steps on from there to 68.
    MenuEntry(program->window(), "mnuTransposeUp")->trigger();
    pickers[0]->spinMidiNoteValue->stepUp();
    EXPECT_EQ(storedText(note), " 68");
    MenuEntry(program->window(), "mnuSave")->trigger();

    // The queued call runs once the modal instrument picker is up. It picks row 5 and selects, and
    // the trigger below returns with the patch applied.
    QTimer::singleShot(0, &program->window(), [this] {
        auto* picker = program->window().findChild<InstrumentPickerDialog*>();
        ASSERT_TRUE(picker && picker->isModal());
        picker->listMidiInstruments->setCurrentRow(5);
        picker->cmdSelect->click();
    });
    MenuEntry(program->window(), "mnuGlobalInstrumentChange")->trigger();
    EXPECT_EQ(storedText(program->context().NoteSlots[57].MidiPatch), " 5");
    EXPECT_EQ(pickers[0]->listMidiInstruments->currentRow(), 5);
    // New after unsaved edits asks a second save question; No discards the edits.
    prompts->answerNext(PromptButton::No);
    MenuEntry(program->window(), "mnuNew")->trigger();
    EXPECT_EQ(prompts->shownMessages.size(), 2) << "Save changes to your file??";
}

}  // namespace
}  // namespace oq
