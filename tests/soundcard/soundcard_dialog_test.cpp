// The dialog over a soundcard held in memory, with the real keys, dispatcher and commands.
#include "components/soundcard_mixer/memory_soundcard_mixer.h"
#include "components/widgets/fader.h"
#include "soundcard/soundcard_keys.h"
#include "soundcard/soundcard_volumes_dialog.h"
#include "support/dispatch_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

using Kind = SoundcardLineKind;

QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return entries;
}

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

TEST_F(SoundcardDialogTest, KindsOfLineAndSelectionShowTheSoundcardAndWriteNothing) {
    EXPECT_EQ(Entries(dialog->lstLines), QStringList({"Speakers", "Mono Out"}));
    EXPECT_EQ(shown(), "30000 46 -40 on");
    dialog->lstLines->setCurrentRow(1);
    EXPECT_EQ(shown(), "500 1 0 (disabled) muted");
    dialog->optRecording->click();
    EXPECT_TRUE(dialog->chkMute->isHidden());
    EXPECT_EQ(Entries(dialog->lstLines), QStringList({"Microphone"}));
    EXPECT_EQ(shown(), "20000 31 10 on");
    dialog->optPlayback->click();
    EXPECT_FALSE(dialog->chkMute->isHidden());
    EXPECT_EQ(dialog->lstLines->currentRow(), 0);
    EXPECT_TRUE(mixer.writes.isEmpty());

    // Another program changes the line: the dialog follows, and echoes nothing back.
    mixer.SetLines(Kind::Playback,
                   {{1, "Speakers", 1234, true, 25, true}, {2, "Mono Out", 500, false, 0, true}});
    EXPECT_EQ(shown(), "1234 2 25 muted");
    EXPECT_TRUE(mixer.writes.isEmpty());
}

TEST_F(SoundcardDialogTest, ControlsWriteTheSelectedLineAndALineWithoutBalanceGetsNone) {
    dialog->lstLines->setCurrentRow(1);
    dialog->sldBalance->setValue(30);
    EXPECT_TRUE(mixer.writes.isEmpty());
    dialog->lstLines->setCurrentRow(0);
    dialog->sldBalance->setValue(30);
    dialog->show();
    // On the box itself: beside its caption a check box takes no clicks.
    QTest::mouseClick(dialog->chkMute, Qt::LeftButton, {},
                      QPoint(6, dialog->chkMute->height() / 2));
    dialog->SoundcardControl->setValue(100);
    EXPECT_EQ(mixer.writes, QStringList({"1 balance 30", "1 mute 1", "1 volume 65535"}));
    EXPECT_EQ(shown(), "65535 100 30 muted");
}

TEST_F(SoundcardDialogTest, ShiftReleaseShowsTheDebugFrameWhichSetsAPlaybackVolume) {
    dialog->show();
    EXPECT_TRUE(dialog->FframeDebug->isHidden());
    QTest::mouseClick(dialog, Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 2));
    EXPECT_FALSE(dialog->FframeDebug->isHidden());
    EXPECT_EQ(Entries(dialog->listVolumesPlayback), QStringList({"0 30000", "1 500"}));
    dialog->comboControlNumber->setCurrentIndex(1);
    dialog->spinVolumeValue->setValue(700);
    EXPECT_EQ(dialog->lblVolumeValue->text(), "700");
    dialog->cmdSetVolume->click();
    EXPECT_EQ(mixer.writes, QStringList({"2 volume 700"}));
    dialog->cmdReload->click();
    EXPECT_EQ(Entries(dialog->listVolumesPlayback), QStringList({"0 30000", "1 700"}));
}

TEST_F(SoundcardDialogTest, PlayingKeysReachThePadsAndTheGlobalCommands) {
    QSignalSpy soundsOff(&events, &ProgramEvents::allSoundsOffRequested);
    QSignalSpy playOrStop(&events, &ProgramEvents::playOrStopRequested);
    dialog->show();
    QTest::keyClick(dialog, Qt::Key_F7);
    EXPECT_EQ(context.NoteSlots[0].MidiVelocity.value(), 126);
    EXPECT_EQ(context.NoteSlots[127].MidiVelocity.value(), 126);
    QTest::keyClick(dialog, Qt::Key_F8);
    EXPECT_EQ(context.NoteSlots[64].MidiVelocity.value(), 127);
    // Ctrl does not hold the notes back here, unlike in the main window.
    QTest::keyPress(dialog, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyPress(dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(context.QwertyKeyState[0], 1);
    QTest::keyRelease(dialog, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(dialog, Qt::Key_Slash);
    EXPECT_EQ(Notes(), QStringList({"57 on", "57 off", "72 on", "72 off"}));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTest::keyClick(dialog, Qt::Key_P);
    EXPECT_EQ(soundsOff.count(), 1);
    EXPECT_EQ(playOrStop.count(), 1);
    EXPECT_TRUE(dialog->isVisible()) << "Esc is the pads' here, it does not close the dialog";
}
