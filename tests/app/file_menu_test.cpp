// The File menu of the real window over scripted prompts and loopback MIDI.
#include "support/menu_entry.h"
#include "support/program_fixture.h"

#include "components/widgets/fader.h"
#include "components/widgets/lever_switch.h"
#include "components/widgets/piano_key.h"
#include "components/widgets/rotary_knob.h"
#include "pads/pad_strip.h"
#include "setup_files/file_commands.h"
#include "support/setup_file_builders.h"

#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>

namespace {

// Each test gets a fresh temporary folder, which also serves as the start folder for the dialogs,
// and a running program whose MIDI input is open before the test body starts.
struct FileMenuTest : ProgramTest {
    MainWindow* window = nullptr;
    PadsPanel* pads = nullptr;
    QTemporaryDir dir;
    // The number of MIDI messages that went out while any file dialog was open, summed over every
    // dialog the test brings up.
    std::size_t sentDuringDialogs = 0;

    void SetUp() override {
        storeDevices(0, 0);
        // Pointing the last folder at the temporary folder means every save and open dialog should
        // start there; the first test checks this through the dialog's recorded folder.
        settings->setValue("Files", "LastFolder", dir.path());
        build();
        // A key on the MIDI keyboard while the dialog is open.
        prompts->whileFileDialogShown = [this] {
            const std::size_t before = midiOut->sent.size();
            // This is a MIDI note-on for note 60 at velocity 100 on the first channel.
            midiIn->inject({144, 60, 100});
            QCoreApplication::processEvents();
            sentDuringDialogs += midiOut->sent.size() - before;
        };
        program->start();
        window = &program->window();
        pads = &program->padsPanel();
        // The dialog hook injects through this input, so a closed port would make the zero count
        // in the first test prove nothing.
        ASSERT_TRUE(midiIn->isOpen());
    }
    Context& context() { return program->context(); }
    QString path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
    // An edit as the player makes it: pad 60's play-mode lever moved.
    void Edit() { pads->pad(60)->switchLoopOption->setPosition(3); }
    // A file dragged from a file manager and let go over `target`; true when it was taken.
    static bool Drop(QWidget* target, const QString& path) {
        // The same URL list is carried by both events, just as a real drag and drop does.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter({4, 4}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
        // A widget that refuses the drag-enter never receives the drop, so the helper stops there
        // and reports false.
        if (!QApplication::sendEvent(target, &enter) || !enter.isAccepted()) return false;
        QApplication::sendEvent(target, &drop);
        // Processing events first lets any message or file load that the drop started finish
        // before acceptance is read.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
    QStringList RecentMenu() {
        // Emitting aboutToShow before reading the actions makes the list hold what the player
        // would see on opening the menu, and not a stale or empty one.
        emit window->findChild<QMenu*>("mnuOpenRecent")->aboutToShow();
        QStringList items;
        for (QAction* item : window->findChild<QMenu*>("mnuOpenRecent")->actions())
            items << item->text();
        return items;
    }
};

}  // namespace

TEST_F(FileMenuTest, SavingAnUntitledArrangementAsksWhereAndCancelChangesNothing) {
    Edit();
    // Nothing is queued with chooseFileNext, so the scripted dialog comes back with no file, and
    // the edit must remain unsaved.
    MenuEntry(*window, "mnuSave")->trigger();  // the dialog is cancelled: nothing scripted
    ASSERT_EQ(prompts->shownSaveDialogs.size(), 1);
    EXPECT_EQ(prompts->shownSaveDialogs[0].folder, dir.path());
    EXPECT_TRUE(context().FileChanged);
    EXPECT_EQ(window->windowTitle(), "Tarvik Radio - Orvelle Quindara - Untitled");
    EXPECT_EQ(sentDuringDialogs, 0U) << "nothing plays while the dialog is open";
    // The folder stays empty, which shows that a cancelled dialog writes nothing.
    EXPECT_TRUE(dir.isValid() && QDir(dir.path()).entryList(QDir::Files).isEmpty());

    prompts->chooseFileNext(path("a"));  // typed without an extension
    MenuEntry(*window, "mnuSave")->trigger();
    // The name was typed as "a", and the save adds the ".set" extension before writing; the title
    // and the current file name both use the extended name.
    EXPECT_TRUE(QFile::exists(path("a.set")));
    EXPECT_EQ(window->windowTitle(), "Tarvik Radio - Orvelle Quindara - a.set");
    EXPECT_EQ(context().CurrentFileName, path("a.set"));
    EXPECT_FALSE(context().FileChanged);

    // A titled arrangement is saved again without any question.
    const int questions = prompts->shownMessages.size();
    pads->pad(61)->switchLoopOption->setPosition(1);
    MenuEntry(*window, "mnuSave")->trigger();
    // The count stays at 2 (one cancelled dialog and one that chose a file), so the third save
    // went straight to the current file.
    EXPECT_EQ(prompts->shownSaveDialogs.size(), 2);
    EXPECT_EQ(prompts->shownMessages.size(), questions);
    EXPECT_FALSE(context().FileChanged);
}

TEST_F(FileMenuTest, SaveAsOntoAnExistingFileAnsweredNoKeepsTheOldFile) {
    const QString existing = path("week1.set");
    ASSERT_TRUE(writeFile(existing, "an older arrangement"));
    Edit();
    // Both a file choice and a No answer are queued; the No answers the replace question that
    // appears because the file already exists.
    prompts->chooseFileNext(existing);
    prompts->answerNext(PromptButton::No);
    MenuEntry(*window, "mnuSaveAs")->trigger();
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_EQ(prompts->shownMessages[0].text, "This file already exists. Replace existing file?");
    // No is the default button, so pressing Return on the question keeps the old file.
    EXPECT_EQ(prompts->shownMessages[0].defaultButton, PromptButton::No);
    EXPECT_EQ(ReadFile(existing), "an older arrangement");
    EXPECT_TRUE(context().FileChanged);

    prompts->chooseFileNext(existing);
    prompts->answerNext(PromptButton::Yes);
    MenuEntry(*window, "mnuSaveAs")->trigger();
    EXPECT_EQ(window->windowTitle(), "Tarvik Radio - Orvelle Quindara - week1.set");
    // Once Yes is given, the older contents are overwritten.
    EXPECT_NE(ReadFile(existing), "an older arrangement");
}

TEST_F(FileMenuTest, ARoundTripThroughSaveNewAndOpenRestoresEverySlotAndControl) {
    PadStrip* pad = pads->pad(66);
    pad->ModeSelector->setPosition(1);
    pad->switchLoopOption->setPosition(2);
    // These are values away from the defaults on each kind of control, so the reload has to bring
    // back every one of them, not only the levers.
    pad->sliderVolume->setValue(-1500);
    pad->knobPan->setValue(3000);
    pad->sliderFrequency->setValue(32000);
    // This slot is edited directly in the table rather than through a pad, and the whole-table
    // comparison at the end covers it.
    context().NoteSlots.edit(20).MidiPatch = 40;
    const NoteSlotTable before = context().NoteSlots;
    prompts->chooseFileNext(path("set one.set"));
    MenuEntry(*window, "mnuSaveAs")->trigger();

    // The arrangement was just saved, so New asks nothing; the empty message list confirms this.
    MenuEntry(*window, "mnuNew")->trigger();
    EXPECT_TRUE(prompts->shownMessages.isEmpty());
    EXPECT_EQ(window->windowTitle(), "Tarvik Radio - Orvelle Quindara - Untitled");

    prompts->chooseFileNext(path("set one.set"));
    MenuEntry(*window, "mnuOpen")->trigger();
    // The table is compared field by field, and the pad's controls are checked separately because
    // they must follow the table after the load.
    EXPECT_EQ(context().NoteSlots, before);
    EXPECT_EQ(pad->ModeSelector->position(), 1);
    EXPECT_EQ(pad->switchLoopOption->position(), 2);
    EXPECT_EQ(pad->sliderVolume->value(), -1500);
    EXPECT_EQ(pad->knobPan->value(), 3000);
    EXPECT_EQ(pad->sliderFrequency->value(), 32000);
    EXPECT_EQ(window->windowTitle(), "Tarvik Radio - Orvelle Quindara - set one.set");
    EXPECT_FALSE(context().FileChanged);
}

TEST_F(FileMenuTest, NewStopsWhenTheSaveItAskedForDoesNotHappen) {
    Edit();
    const NoteSlotTable edited = context().NoteSlots;
    // Yes with the dialog cancelled; Yes with a write that fails; Escape on the question.
    prompts->answerNext(PromptButton::Yes);
    MenuEntry(*window, "mnuNew")->trigger();
    prompts->answerNext(PromptButton::Yes);
    // Files cannot be created under /proc, so this save fails and shows a critical message, after
    // which New again stops.
    prompts->chooseFileNext("/proc/arrangement.set");
    MenuEntry(*window, "mnuNew")->trigger();
    EXPECT_EQ(prompts->shownMessages.last().icon, PromptIcon::Critical);
    prompts->answerNext(PromptButton::Cancel);
    MenuEntry(*window, "mnuOpen")->trigger();
    // Cancel stands for Escape, and the check shows Cancel is the escape button of the question
    // Open asks.
    EXPECT_EQ(prompts->shownMessages.last().escapeButton, PromptButton::Cancel);

    // Because of the Cancel answer, Open never reached its file dialog.
    EXPECT_EQ(prompts->shownOpenDialogs.size(), 0);
    EXPECT_EQ(context().NoteSlots, edited);
    EXPECT_TRUE(context().FileChanged);
    // The folder of a save that failed is not stored as the last folder.
    EXPECT_EQ(settings->value("Files", "LastFolder"), dir.path()) << "a failed save is no folder";
    settings->setValue("Files", "LastFolder", "/proc");
    // Even when the stored folder is one no dialog should list, startFolder does not hand it back.
    EXPECT_NE(program->fileCommands().startFolder(), "/proc") << "no dialog lists /proc";
}

TEST_F(FileMenuTest, NewAfterNoKeepsTheChangesMarkedAndABrokenFileChangesNothing) {
    Edit();
    prompts->answerNext(PromptButton::No);
    MenuEntry(*window, "mnuNew")->trigger();
    EXPECT_EQ(prompts->shownMessages.last().text, "Save changes to your file??");
    // Answering No lets New go ahead, so pad 60's lever edit is undone; a reset slot plays Once.
    EXPECT_EQ(context().NoteSlots[60].WavePlayMode.value(), PlayMode::Once) << "the table is reset";
    EXPECT_TRUE(context().FileChanged) << "so the next command asks again";

    const QString broken = path("broken.set");
    // The test expects loading this file to fail.
    ASSERT_TRUE(writeFile(broken, QByteArray(300, '\x7f')));
    Edit();
    const NoteSlotTable before = context().NoteSlots;
    // The Edit above makes Open ask about saving first; the No lets it go on to the broken file.
    prompts->answerNext(PromptButton::No);
    prompts->chooseFileNext(broken);
    MenuEntry(*window, "mnuOpen")->trigger();
    // There is at least the save question and then the error; the last message must be the error.
    ASSERT_GE(prompts->shownMessages.size(), 2);
    EXPECT_TRUE(prompts->shownMessages.last().text.contains(broken))
        << "the message names the file";
    EXPECT_EQ(prompts->shownMessages.last().icon, PromptIcon::Critical);
    // A failed load leaves the table, the changed flag, the file name and the title as they were
    // before.
    EXPECT_EQ(context().NoteSlots, before);
    EXPECT_TRUE(context().FileChanged);
    EXPECT_TRUE(context().CurrentFileName.isEmpty());
    EXPECT_EQ(window->windowTitle(), "Tarvik Radio - Orvelle Quindara - Untitled");
}

TEST_F(FileMenuTest, MissingWaveFilesAreNamedInOneMessage) {
    for (int note : {58, 63}) {
        NoteSlot& slot = context().NoteSlots.edit(note);
        // Two slots point at wave files that do not exist, so reopening the saved set cannot find
        // either file.
        slot.NoteFunction = SlotFunction::Wave;
        slot.WaveAssigned = true;
        slot.WaveFileName = path(note == 58 ? "kick.wav" : "snare.wav");  // no such files
    }
    prompts->chooseFileNext(path("kit.set"));
    MenuEntry(*window, "mnuSaveAs")->trigger();
    prompts->chooseFileNext(path("kit.set"));
    MenuEntry(*window, "mnuOpen")->trigger();
    // Both missing files are reported in a single message rather than one message each.
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_TRUE(prompts->shownMessages[0].text.contains(path("kick.wav")));
    EXPECT_TRUE(prompts->shownMessages[0].text.contains(path("snare.wav")));
    // A missing file still keeps its path in the slot, so saving again does not lose it.
    EXPECT_EQ(context().NoteSlots[58].WaveFileName, path("kick.wav")) << "the slot keeps its path";
}

TEST_F(FileMenuTest, ClosingAsksAboutTheArrangementThenTheTakes) {
    Edit();
    // An unsaved take in slot 3 makes closing ask a second question, about the recordings.
    context().RecordingUnsaved[3] = true;
    // The arrangement: Yes, but the save dialog is cancelled, so the window stays.
    prompts->answerNext(PromptButton::Yes);
    // Yes is answered, but with no file queued the save dialog is cancelled, so close returns
    // false.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts->shownMessages.last().text, "Save changes to your file??");
    EXPECT_TRUE(window->isVisible());

    prompts->answerNext(PromptButton::Cancel);  // Escape, or the question's close box
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(context().FileChanged);

    // No to the arrangement; then the takes: Yes keeps the window for them.
    prompts->answerNext(PromptButton::No);
    // The first answer, No, skips the arrangement; the second, Yes, goes to the recordings
    // question, and the window stays open so the takes can be saved.
    prompts->answerNext(PromptButton::Yes);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts->shownMessages.last().text, "Do yo want to save any recorded material?");

    // Exit refuses outright while a take is unsaved, and does nothing while one records.
    const int shown = prompts->shownMessages.size();
    // Exit does not ask; it shows a refusal while a take is unsaved, and the window stays open.
    MenuEntry(*window, "mnuExit")->trigger();
    EXPECT_EQ(prompts->shownMessages.last().text, "Please save or trash any recorded material");
    EXPECT_TRUE(window->isVisible());
    context().Recording = true;
    MenuEntry(*window, "mnuExit")->trigger();
    EXPECT_FALSE(window->close());
    // Only the refusal from the earlier Exit was added, so neither Exit nor close showed anything
    // while recording.
    EXPECT_EQ(prompts->shownMessages.size(), shown + 1) << "closing while recording asks nothing";
    context().Recording = false;

    // No and No: the program shuts down.
    prompts->answerNext(PromptButton::No);
    prompts->answerNext(PromptButton::No);
    // After both questions are answered No, the window closes and the MIDI input is closed with
    // it.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(midiIn->isOpen());
}

// Files from the desktop: a sound file dropped on a pad is bound as Select Wave File binds it; a
// setup file dropped on the window, or chosen from Open Recent, opens as Open opens one.
TEST_F(FileMenuTest, DroppedAndRecentFilesGoTheWayTheirCommandsGo) {
    // With no files yet, the menu shows one placeholder entry.
    EXPECT_EQ(RecentMenu(), QStringList{"No recent files"});
    for (const char* name :
         {"a.set", "b.set", "c.set", "d.set", "e.set", "f.set", "g.set", "h.set", "i.set"}) {
        prompts->chooseFileNext(path(name));
        MenuEntry(*window, "mnuSaveAs")->trigger();
    }
    // Nine saves, a through i, leave eight entries: the newest, i, is first as "&1", and the
    // oldest, a, has been dropped.
    EXPECT_EQ(RecentMenu().size(), 8);
    EXPECT_EQ(RecentMenu().first(), "&1 " + path("i.set"));
    EXPECT_EQ(RecentMenu().last(), "&8 " + path("b.set"));

    ASSERT_TRUE(writeTestWave(path("kick.wav"), 44100, 1, 4410, [](long, int) { return 0.5f; }));
    // A readable wave dropped on pad 60 is bound to that slot and counts as an edit; a text file
    // dropped on pad 62 is refused, and that slot stays MIDI.
    EXPECT_TRUE(Drop(pads->pad(60), path("kick.wav")));
    EXPECT_FALSE(Drop(pads->pad(62), path("notes.txt")));
    EXPECT_EQ(context().NoteSlots[60].Description, "Wave Sound " + path("kick.wav"));
    EXPECT_EQ(context().NoteSlots[62].NoteFunction.value(), SlotFunction::Midi);
    EXPECT_TRUE(context().FileChanged);

    // A setup file dropped on a pad goes on to the window; the changes are offered a save.
    prompts->answerNext(PromptButton::No);
    // The pad passes a setup file on to the window, which asks to save the wave edit (answered No)
    // and then opens c.set, moving it to the top of the recent list.
    EXPECT_TRUE(Drop(pads->pad(63), path("c.set")));
    EXPECT_EQ(prompts->shownMessages.last().text, "Save changes to your file??");
    EXPECT_EQ(window->windowTitle(), "Tarvik Radio - Orvelle Quindara - c.set");
    EXPECT_EQ(context().NoteSlots[60].NoteFunction.value(), SlotFunction::Midi);
    EXPECT_EQ(RecentMenu().first(), "&1 " + path("c.set"));

    ASSERT_TRUE(QFile::remove(path("d.set")));
    // After c.set moves up, the order is c, i, h, g, f, e, d, b, so the deleted d.set is entry
    // "&7".
    const int gone = RecentMenu().indexOf("&7 " + path("d.set"));
    window->findChild<QMenu*>("mnuOpenRecent")->actions()[gone]->trigger();
    EXPECT_TRUE(prompts->shownMessages.last().text.endsWith("taken off the recent files."));
    // The missing file's entry is removed, which leaves seven.
    EXPECT_EQ(RecentMenu().size(), 7);
    // No aboutToShow is sent here, so the actions are those from the last listing (c, i, h, g, f,
    // e, b), and index 1 opens i.set.
    window->findChild<QMenu*>("mnuOpenRecent")
        ->actions()[1]
        ->trigger();  // the menu as it was listed last
    EXPECT_EQ(window->windowTitle(), "Tarvik Radio - Orvelle Quindara - i.set");
}
