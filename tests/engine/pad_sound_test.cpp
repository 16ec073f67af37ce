// Pads played end to end: the dispatcher and its real-time side over the real mixer, rendered
// on the offline device period by period as a sound card would ask for them.
#include "support/dispatch_fixture.h"

#include <QFile>
#include <QKeyEvent>

#include <cmath>

namespace {

// Notes whether the pad's file was still decoding when a key event reached it.
struct KeyCatcher : QObject {
    MixerWaveChannel* channel = nullptr;
    bool handledDuringDecode = false;
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress) handledDuringDecode = channel->isDecoding();
        return QObject::event(event);
    }
};

struct PadSoundTest : ::testing::Test {
    QTemporaryDir dir;
    Context context;
    ScriptedPrompts prompts;
    GmNames names{QString(), QString(), prompts};
    ProgramEvents events;
    OfflineAudioDevice& device = *new OfflineAudioDevice(AudioStreamFormat{48000, 256, 2});
    AudioEngine engine{std::unique_ptr<OfflineAudioDevice>(&device)};
    EngineWaveChannels& channels = engine.channels();
    LoopbackMidiOutput midiOut{{QStringLiteral("Out")}};
    InputDispatcher dispatcher{context, events, engine, midiOut, prompts};
    QString drum;
    QSignalSpy loaded{&channels, &WaveChannels::loaded};

    // A minute of stereo: long enough that its decode is still under way after a press.
    QString LongSound(const char* name) {
        const QString file = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(writeTestWave(
            file, 48000, 2, 60 * 48000, [](long, int) { return 0.25f; }, kPcm16Wave));
        return file;
    }

    void SetUp() override {
        GetStartupDefaults(context, MemorySettingsStore());
        InitializeAllMidiNotes(context, names, channels);
        dispatcher.tableReplaced();
        ASSERT_TRUE(engine.start());
        drum = dir.filePath("drum.wav");
        // 0.1 s of a 1 kHz sine at the file's own 44.1 kHz.
        ASSERT_TRUE(writeTestWave(drum, 44100, 1, 4410, [](long f, int) {
            return 0.5f * static_cast<float>(std::sin(2 * M_PI * 1000 * f / 44100.0));
        }));
    }

    void MakePad(int note, int mode, const QString& file) {
        NoteSlot& slot = context.NoteSlots.edit(note);
        slot.NoteFunction = SlotFunction::Wave;
        slot.WavePlayMode = static_cast<PlayMode>(mode);
        slot.WaveLooped = mode >= 2;
        slot.WaveFileName = file;
        slot.WaveAssigned = true;
    }

    // Renders one period and tells whether anything sounded in it.
    bool Heard() {
        const std::vector<float>& period = device.pull();
        dispatcher.showNotices();
        for (float sample : period) {
            if (sample != 0.0f) return true;
        }
        return false;
    }
};

}  // namespace

// A press sounds in the very next period: the held loop below is checked from period 0.
TEST_F(PadSoundTest, AllFourPlayModesHeardEndToEnd) {
    MakePad(57, 0, drum);      // once, retriggers
    MakePad(58, 1, drum);      // once, no retrigger
    MakePad(59, 2, drum);      // looped while held
    MakePad(60, 3, drum);      // looped toggle
    dispatcher.tableEdited();  // decoded ahead, on the worker
    // The worker decodes pads side by side: every one of them, not only the last asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int note = 57; note <= 60; ++note) {
            if (channels.channel(note).sound() == nullptr) return false;
        }
        return true;
    }));

    dispatcher.ProcessInputData(144, 59, 100);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(Heard()) << "a held loop keeps sounding, period " << i;
    dispatcher.ProcessInputData(128, 59, 0);
    Heard();  // the stop ramp
    EXPECT_FALSE(Heard());

    dispatcher.ProcessInputData(144, 60, 100);
    dispatcher.ProcessInputData(128, 60, 0);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(Heard()) << "a toggled loop ignores the release";
    dispatcher.ProcessInputData(144, 60, 100);
    Heard();
    EXPECT_FALSE(Heard());
    EXPECT_EQ(context.NoteSlots[60].WavePlaying.value(), false);

    dispatcher.ProcessInputData(144, 58, 100);
    for (int i = 0; i < 10; ++i) Heard();
    dispatcher.ProcessInputData(144, 58, 100);  // ignored while it sounds
    for (int i = 0; i < 15; ++i) Heard();
    // 0.1 s of sound is 19 periods at 48 kHz; then the end notice clears the flag.
    EXPECT_FALSE(Heard()) << "ended after its 0.1 s, not restarted";
    EXPECT_EQ(context.NoteSlots[58].WavePlaying.value(), false);

    dispatcher.ProcessInputData(144, 57, 100);
    for (int i = 0; i < 10; ++i) Heard();
    dispatcher.ProcessInputData(144, 57, 100);  // restarts from the beginning
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(Heard()) << "still sounding after the restart, period " << i;
    EXPECT_TRUE(prompts.shownMessages.isEmpty());
}

// Pads whose files decode on the worker: the event loop keeps running, a press made meanwhile
// sounds once its file is ready, a held pad released meanwhile stays silent, and a failed decode
// is reported.
TEST_F(PadSoundTest, WhileFilesDecodeTheEventLoopRunsAndThePressesMadeMeanwhileFollow) {
    const QString file = LongSound("60.wav");
    MakePad(60, 0, file);
    MakePad(59, 2, LongSound("59.wav"));
    const QString broken = dir.filePath("61.wav");
    QFile bytes(broken);
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly) && bytes.write(QByteArray(1 << 20, 'x')));
    bytes.close();
    MakePad(61, 1, broken);
    KeyCatcher catcher;
    catcher.channel = &channels.channel(60);
    ASSERT_TRUE(channels.channel(60).load(file));  // as opening a setup file does
    QCoreApplication::postEvent(&catcher, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}));
    dispatcher.ProcessInputData(144, 60, 100);
    dispatcher.ProcessInputData(144, 59, 100);  // 59 and 61 decode on the worker: they are large
    dispatcher.ProcessInputData(128, 59, 0);
    dispatcher.ProcessInputData(144, 61, 100);
    EXPECT_TRUE(channels.channel(59).isDecoding() && channels.channel(61).isDecoding());
    EXPECT_FALSE(Heard());  // the notes are played while the sounds still decode

    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.size() == 3; }, 20000));
    EXPECT_TRUE(catcher.handledDuringDecode) << "the key waited for the decode";
    EXPECT_TRUE(loaded.contains(QVariantList({60, true, QString()})));
    EXPECT_TRUE(Heard() && Heard());
    for (int silent : {59, 61}) EXPECT_FALSE(engine.mixer().soundingNow(silent - kFirstPad));
    EXPECT_EQ(context.NoteSlots[61].WavePlaying.value(), false);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(prompts.shownMessages.size(), 1);
    EXPECT_TRUE(prompts.shownMessages[0].text.startsWith("Problem playing specified audio file"));
    EXPECT_TRUE(prompts.shownMessages[0].text.contains(broken));
}
