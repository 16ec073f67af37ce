// The wave pads' rules as the real-time side plays them, each note handled as it comes.
#include "support/dispatch_fixture.h"

#include <QFile>

using WavePlaybackTest = DispatchTest;

TEST_F(WavePlaybackTest, AFailedStartIsReportedOnceAndThePadTriesAgainOnceItsFileIsBack) {
    const QString gone = dir.filePath("gone.wav");
    MakeWavePad(60, "1", gone);
    dispatcher.ProcessInputData(144, 60, 100);
    ASSERT_EQ(Boxes(), 1);
    EXPECT_TRUE(prompts.shownMessages[0].text.startsWith("Problem playing specified audio file"));
    EXPECT_TRUE(prompts.shownMessages[0].text.contains(gone));
    EXPECT_FALSE(Sounding(60));
    EXPECT_EQ(Playing(60), "False");

    // The file appears: the watcher has it read, and the next press plays it.
    ASSERT_TRUE(QFile::copy(hit, gone));
    ASSERT_TRUE(QTest::qWaitFor([&] { return audio.channels().channel(60).sound() != nullptr; }));
    dispatcher.ProcessInputData(144, 60, 100);
    EXPECT_TRUE(Sounding(60));
    EXPECT_EQ(Boxes(), 1);

    // Settings that are not exact numbers or Booleans fail rather than play at 0.
    for (const auto& [field, text] : {std::pair{"WaveVolume", "abc"}, {"WaveLooped", "maybe"}}) {
        NoteSlot& slot = MakeWavePad(63, "0");
        SetFieldText(slot, field, QString::fromLatin1(text));
        decoded();
        dispatcher.ProcessInputData(144, 63, 100);
        Boxes();
        EXPECT_FALSE(Sounding(63)) << text;
        EXPECT_EQ(Playing(63), "False");
        slot.WaveVolume = 0;
        slot.WaveLooped = false;
    }
    EXPECT_EQ(Boxes(), 3);
}

TEST_F(WavePlaybackTest, StopAndAllSoundsOffTouchOnlySoundingPads) {
    for (int note : {57, 60, 72}) MakeWavePad(note, "2");
    decoded();
    for (int note : {57, 60, 72}) {
        dispatcher.ProcessInputData(144, note, 100);
        ASSERT_TRUE(Sounding(note));
    }
    MakeWavePad(65, "2");
    context.NoteSlots.edit(65).WavePlaying = true;  // a stale flag on a silent pad
    dispatcher.AllWaveSoundsOff();
    EXPECT_EQ(Playing(65), "True") << "a silent pad changes nothing";
    for (int note : {57, 60, 72}) {
        EXPECT_FALSE(Sounding(note));
        EXPECT_EQ(Playing(note), "False");
    }
    // A pad whose file is replaced stops and forgets it played.
    dispatcher.ProcessInputData(144, 60, 100);
    dispatcher.StopWave(60);
    EXPECT_FALSE(Sounding(60));
    EXPECT_EQ(Playing(60), "False");
}
