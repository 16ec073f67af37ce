// The dialog over a soundcard held in memory, with the real keys, dispatcher and commands.
#include "components/soundcard_mixer/memory_soundcard_mixer.h"
#include "components/widgets/fader.h"
#include "soundcard/soundcard_keys.h"
#include "soundcard/soundcard_volumes_dialog.h"
#include "support/dispatch_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

namespace {

using Kind = SoundcardLineKind;

struct SoundcardDialogTest : DispatchTest {
    MemorySoundcardMixer mixer;
    SoundcardKeys keys{context, dispatcher, names, events};
    QPointer<SoundcardVolumesDialog> dialog;

    void SetUp() override {
        DispatchTest::SetUp();
        mixer.SetLines(Kind::Playback, {{1, "Speakers", 30000, true, -40, false},
                                        {2, "Mono Out", 500, false, 0, true}});
        mixer.SetLines(Kind::Recording, {{3, "Microphone", 20000, true, 10, false}});
        dialog = new SoundcardVolumesDialog(mixer, &keys);
    }
    void TearDown() override { delete dialog.data(); }
    // What the dialog shows of the selected line: volume figure, fader, balance, mute.
    QString shown() const {
        return QStringLiteral("%1 %2 %3%4 %5")
            .arg(dialog->lblCurrentVolume->text())
            .arg(dialog->SoundcardControl->value())
            .arg(dialog->sldBalance->value())
            .arg(dialog->sldBalance->isEnabled() ? "" : " (disabled)")
            .arg(dialog->chkMute->isChecked() ? "muted" : "on");
    }
};

}  // namespace

// The lists and the server's changes reaching the dialog are tried on PulseAudio too
// (pulse_soundcard_test.cpp); here what the dialog shows, and that it writes only what its
// controls change.
TEST_F(SoundcardDialogTest, ShowsTheSelectedLineAndWritesOnlyWhatTheControlsChange) {
    EXPECT_EQ(shown(), "30000 46 -40 on");
    dialog->lstLines->setCurrentRow(1);
    EXPECT_EQ(shown(), "500 1 0 (disabled) muted");
    dialog->sldBalance->setValue(30);  // a line without balance gets none
    dialog->optRecording->click();
    EXPECT_TRUE(dialog->chkMute->isHidden());
    EXPECT_EQ(shown(), "20000 31 10 on");
    dialog->optPlayback->click();
    EXPECT_FALSE(dialog->chkMute->isHidden());
    EXPECT_EQ(dialog->lstLines->currentRow(), 0);
    // Another program changes the line: the dialog follows, and echoes nothing back.
    mixer.SetLines(Kind::Playback,
                   {{1, "Speakers", 1234, true, 25, true}, {2, "Mono Out", 500, false, 0, true}});
    EXPECT_EQ(shown(), "1234 2 25 muted");
    EXPECT_TRUE(mixer.writes.isEmpty());

    dialog->sldBalance->setValue(30);
    dialog->show();
    // On the box itself: beside its caption a check box takes no clicks.
    QTest::mouseClick(dialog->chkMute, Qt::LeftButton, {},
                      QPoint(6, dialog->chkMute->height() / 2));
    dialog->SoundcardControl->setValue(100);
    EXPECT_EQ(mixer.writes, QStringList({"1 balance 30", "1 mute 0", "1 volume 65535"}));
    EXPECT_EQ(shown(), "65535 100 30 on");
}

TEST_F(SoundcardDialogTest, PlayingKeysReachThePadsAndTheGlobalCommands) {
    QSignalSpy soundsOff(&events, &ProgramEvents::allSoundsOffRequested);
    QSignalSpy playOrStop(&events, &ProgramEvents::playOrStopRequested);
    dialog->show();
    QTest::keyClick(dialog, Qt::Key_F7);  // every slot, not only the pads
    EXPECT_EQ(context.NoteSlots[0].MidiVelocity.value(), 126);
    EXPECT_EQ(context.NoteSlots[127].MidiVelocity.value(), 126);
    QTest::keyClick(dialog, Qt::Key_F8);
    EXPECT_EQ(context.NoteSlots[64].MidiVelocity.value(), 127);
    // Ctrl does not hold the notes back here, unlike in the main window.
    QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(dialog, Qt::Key_Slash);
    EXPECT_EQ(Notes(), QStringList({"57 on", "57 off", "72 on", "72 off"}));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTest::keyClick(dialog, Qt::Key_P);
    EXPECT_EQ(soundsOff.count(), 1);
    EXPECT_EQ(playOrStop.count(), 1);
    EXPECT_TRUE(dialog->isVisible()) << "Esc is the pads' here, it does not close the dialog";
}
