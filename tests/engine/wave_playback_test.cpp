// The wave pads' rules as the real-time side plays them, each note handled as it comes.
#include "support/dispatch_fixture.h"

#include <QFile>

using WavePlaybackTest = DispatchTest;

TEST_F(WavePlaybackTest, PlaysAtTheSlotsLevelsAndAPressOnAStartedPadStopsIt) {
    auto* device = new OfflineAudioDevice;
    AudioEngine engine{std::unique_ptr<OfflineAudioDevice>(device)};
    InputDispatcher live{context, events, engine, midiOut, prompts};
    live.tableReplaced();
    ASSERT_TRUE(engine.start());
    NoteSlot& slot = MakeWavePad(66, "2");
    slot.WaveVolume = -2000;  // a tenth
    slot.WavePan = -10000;    // the right side 100 dB down
    decoded(live, engine);
    live.ProcessInputData(144, 66, 100);
    device->pull();  // the fade-in
    const std::vector<float>& period = device->pull();
    EXPECT_NEAR(period[100], 0.05f, 1e-4f);
    EXPECT_NEAR(period[101], 0.0f, 1e-5f);
    live.showNotices();
    EXPECT_EQ(Playing(66), "True");

    // Held down twice without a release: the second press stops it.
    live.ProcessInputData(144, 66, 100);
    device->pull();
    live.showNotices();
    EXPECT_EQ(Playing(66), "False");
    EXPECT_EQ(device->pull()[100], 0.0f);
}

TEST_F(WavePlaybackTest, AFailedStartIsReportedOnceAndThePadTriesAgainOnceItsFileIsBack) {
    const QString gone = dir.filePath("gone.wav");
    MakeWavePad(60, "1", gone);
    dispatcher.ProcessInputData(144, 60, 100);
    ASSERT_EQ(Boxes(), 1);
    EXPECT_TRUE(prompts.shownMessages[0].text.startsWith("Problem playing specified audio file"));
    EXPECT_TRUE(prompts.shownMessages[0].text.contains(gone));
    EXPECT_EQ(prompts.shownMessages[0].title, "Orvelle Quindara");
    EXPECT_EQ(prompts.shownMessages[0].icon, PromptIcon::Critical);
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
