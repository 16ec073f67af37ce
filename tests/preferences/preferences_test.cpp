// The "Startup Defaults" dialog on the real main window, over an in-memory settings store.
#include "support/program_fixture.h"

#include "preferences/preferences_subsystem.h"
#include "preferences/startup_options_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The program is built only when open() runs, so settings stored before it are what it starts
// from.
struct PreferencesTest : ProgramTest {
    StartupOptionsDialog* dialog = nullptr;

    // Starts with no stored devices and clears the sent MIDI, so later checks see only what the
    // dialog sends.
    void open() {
        storeDevices(0, 0);
        build();
        program->start();
        midiOut->sent.clear();
        NewDialog();
    }
    void NewDialog() {
        dialog = program->subsystem<PreferencesSubsystem>().makePreferencesDialog();
        dialog->show();
    }
    // Compares each slot's channel as stored text; true when there are no slots.
    bool EverySlotOnChannel(const QString& channel) const {
        for (const NoteSlot& slot : program->context().NoteSlots)
            if (storedText(slot.MidiChannel) != channel) return false;
        return true;
    }
};

TEST_F(PreferencesTest, AFreshStoreShowsTheDefaultsAndOkStoresTheChoiceAndResetsEverySlot) {
    open();
    EXPECT_EQ(dialog->working(), StartupValues{});
    EXPECT_EQ(dialog->listMidiInstruments->currentRow(), 0);
    EXPECT_EQ(dialog->listMetronomeSound->currentIndex(), 37);
    // A list click moves its spinner.
    dialog->listMidiInstruments->setCurrentRow(5);
    EXPECT_EQ(dialog->working().patch, 5);

    dialog->spinMidiChannel->setValue(9);
    // The spinner holds the zero-based channel and the label shows it one-based, so 9 reads " 10"
    // while "9" is stored.
    EXPECT_EQ(dialog->lblMidiChannel->text(), " 10");
    dialog->cmdOk->click();
    EXPECT_EQ(settings->value("Defaults", "MidiChannel"), "9");
    EXPECT_EQ(settings->value("Defaults", "DefaultMetronomeVelocity"), "120");
    EXPECT_TRUE(EverySlotOnChannel("9"));
    // Control change on channel index 9 (176 + 9), controller 7 at 100: the first message sent
    // after OK.
    EXPECT_EQ(midiOut->sent.front(), (ShortMessage{176 + 9, 7, 100}));
    EXPECT_TRUE(prompts->shownMessages.isEmpty());
}

// Unsaved work made in a picker, or on the pads, is asked about; Yes keeps the dialog open and
// changes nothing, No goes on.
TEST_F(PreferencesTest, UnsavedWorkIsAskedAboutFirst) {
    open();
    // The second pass starts from "3", which the first pass stored when it answered No.
    for (bool picker : {true, false}) {
        const QString before = picker ? "0" : "3", chosen = picker ? "3" : "5";
        // The first pass's No closed the dialog, so another is made.
        if (!picker) NewDialog();
        (picker ? program->context().SlotsEdited : program->context().FileChanged) = true;
        dialog->spinMidiChannel->setValue(chosen.toInt());
        prompts->answerNext(PromptButton::Yes);
        dialog->cmdOk->click();
        ASSERT_EQ(prompts->shownMessages.size(), 1);
        EXPECT_EQ(prompts->shownMessages[0].text, "Do yo want to save your work first?");
        // Escape on the prompt acts as Yes, keeping the dialog open.
        EXPECT_EQ(prompts->shownMessages[0].escapeButton, PromptButton::Yes);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(settings->value("Defaults", "MidiChannel", "0"), before);
        EXPECT_TRUE(EverySlotOnChannel(before));

        prompts->answerNext(PromptButton::No);
        dialog->cmdOk->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(EverySlotOnChannel(chosen));
        prompts->shownMessages.clear();
        // Cleared so that in the second pass only FileChanged raises the prompt.
        program->context().SlotsEdited = false;
    }
}

// Escape rejects the dialog as Cancel does: that is QDialog's own.
TEST_F(PreferencesTest, ResetThenCancelChangesNothing) {
    settings->setValue("Defaults", "MidiChannel", "4");
    settings->setValue("Defaults", "DefaultMetronomeNote", "60");
    open();
    // Reset only changes the working values; nothing is stored until OK.
    dialog->cmdReset->click();
    EXPECT_EQ(dialog->working(), StartupValues{});
    dialog->cmdCancel->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(settings->value("Defaults", "MidiChannel"), "4");
    // The metronome note read from the store at startup survives the cancel.
    EXPECT_EQ(program->context().DefaultMetronomeNote, 60);
    EXPECT_TRUE(EverySlotOnChannel("4"));
}

}  // namespace
