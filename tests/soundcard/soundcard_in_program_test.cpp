// The dialog in the whole program: the menu opens it, and its P reaches the recorder.
#include "recorder/recorder.h"
#include "recorder/recorder_subsystem.h"
#include "soundcard/soundcard_volumes_dialog.h"
#include "support/menu_entry.h"
#include "support/program_fixture.h"

TEST_F(ProgramTest, SoundcardVolumesOpensFromTheMenuAndItsPStopsARecording) {
    // The program is built and started before its window and menu are used.
    build();
    program->start();
    MainWindow& window = program->window();
    ASSERT_TRUE(MenuEntry(window, "mnuSoundcardVolumes")->isEnabled());
    MenuEntry(window, "mnuSoundcardVolumes")->trigger();
    auto* dialog = window.findChild<SoundcardVolumesDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Recording is started directly through the recorder, so only the dialog's P key can be what
    // stops it.
    program->recorder().recorder().record();
    ASSERT_TRUE(program->context().Recording);
    QTest::keyClick(dialog, Qt::Key_P);
    EXPECT_FALSE(program->context().Recording);
    // After the stop, position 0 must hold a recording.
    EXPECT_TRUE(program->recorder().recorder().isRecorded(0));
}
