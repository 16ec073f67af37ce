/*
 * Drives the whole program through the fixture's fake prompts, settings and MIDI ports. The tests
 * cover a first start with no devices and a start with stored devices, where a MIDI note reaches a
 * pad. They also check a wave pad heard through an offline audio engine, and that shutdown
 * releases the ports, the pad channels and the device. Each test fills the fixture's fields before
 * build() and start().
 */
#include "support/program_fixture.h"

#include "support/wave_files.h"

TEST_F(ProgramTest, FirstRunAsksForDevicesAndStartsWithTheDefaultTable) {
    build();
    program->start();
    EXPECT_EQ(program->window().windowTitle(), "Tarvik Radio - Orvelle Quindara - Untitled");
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_EQ(prompts->shownMessages[0].title, "MIDI Settings change detected");
    EXPECT_EQ(prompts->shownMessages[0].text, "Please select your MIDI devices now...");
    EXPECT_EQ(midiSetupDialogsShown, 1) << "then the MIDI setup dialog";
    EXPECT_FALSE(midiIn->isOpen());
    EXPECT_FALSE(midiOut->isOpen());
}

TEST_F(ProgramTest, StoredDevicesOpenMidiInPlaysThePadsAndClosingReleasesEverything) {
    storeDevices(0, 1);
    settings->setValue("Defaults", "MidiChannel", "2");
    build();
    program->start();
    EXPECT_TRUE(prompts->shownMessages.isEmpty());
    ASSERT_TRUE(midiIn->isOpen());
    ASSERT_TRUE(midiOut->isOpen());
    EXPECT_EQ(midiOut->deviceIndex(), 1);
    ASSERT_EQ(midiOut->sent.size(), 1u);
    // 178 is a control change (176) on channel index 2, and controller 7 is main volume, set to
    // 100.
    EXPECT_EQ(midiOut->sent[0], (ShortMessage{178, 7, 100}))
        << "main volume on the default channel";

    // A note-on (144) on channel index 0 comes in, and the pad answers with a note-on on channel
    // index 2 at velocity 127 rather than the 90 received.
    midiIn->inject({144, 60, 90});
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->padsPanel().keyShownPressed(60); }, 5000));
    EXPECT_EQ(midiOut->sent.back(), (ShortMessage{146, 60, 127}));

    // Closing the window releases every pad's channel and closes both ports.
    QTemporaryDir dir;
    const QString sound = dir.filePath("pad.wav");
    ASSERT_TRUE(writeTestWave(sound, 48000, 1, 480, [](long, int) { return 0.5f; }));
    // Sounds are loaded into two pads so that closing has something to release, and every pad from
    // kFirstPad to kLastPad is checked afterwards.
    for (int note : {57, 72}) ASSERT_TRUE(Channels().channel(note).load(sound));
    program->window().close();
    EXPECT_FALSE(midiIn->isOpen());
    EXPECT_FALSE(midiOut->isOpen());
    for (int note = kFirstPad; note <= kLastPad; ++note)
        EXPECT_FALSE(Channels().channel(note).sound()) << note;
    program->shutdown();  // as the destructor does again
}

TEST_F(ProgramTest, AKeyOnTheMidiKeyboardPlaysAWavePadThroughTheAudioEngine) {
    // The offline device renders only when the test pulls a period, so the output can be checked
    // sample by sample.
    auto owned = std::make_unique<OfflineAudioDevice>(AudioStreamFormat{48000, 256, 2});
    OfflineAudioDevice& device = *owned;
    audio = std::make_unique<AudioEngine>(std::move(owned));
    storeDevices(0, 0);
    build();
    program->start();
    ASSERT_TRUE(device.isRunning());
    EXPECT_EQ(program->window().deviceSummary(), "offline");

    QTemporaryDir dir;
    const QString hit = dir.filePath("hit.wav");
    ASSERT_TRUE(writeTestWave(hit, 48000, 1, 4800, [](long, int) { return 0.5f; }));
    NoteSlot& slot = program->context().NoteSlots.edit(64);
    slot.NoteFunction = SlotFunction::Wave;
    slot.WaveFileName = hit;
    slot.WaveAssigned = true;
    // The edit reaches the real-time side and the sound is decoded ahead, on the worker.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Channels().channel(64).sound() != nullptr; }, 5000));

    midiIn->inject({144, 64, 100});
    // An empty input queue means the note-on was handled before the next period is pulled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return midiIn->queueLength() == 0; }, 5000));
    const std::vector<float>& period = device.pull();
    EXPECT_GT(period[0], 0.0f) << "heard in the very next period";
    // Index 200 still lies inside the 4800-frame test wave, whose every sample is 0.5, and the
    // test expects that value unchanged.
    EXPECT_FLOAT_EQ(period[200], 0.5f);
    // WavePlaying is set on the slot by the engine side after playback starts, so it is awaited
    // rather than read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slot.WavePlaying.value(); }, 5000));

    program->window().close();
    EXPECT_FALSE(device.isRunning()) << "shutdown stops the engine";
}
