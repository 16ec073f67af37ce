// Outside components failing under the real window: each says so, loses nothing already saved
// and leaves the program running.
#include "components/widgets/lever_switch.h"
#include "recorder/take_store.h"
#include "support/file_size_limit.h"
#include "support/menu_entry.h"
#include "support/recorder_fixture.h"
#include "support/setup_file_builders.h"

#include "base/midi_bytes.h"
#include "components/audio/playback/engine_wave_channels.h"
#include "components/servers/jack_probe.h"
#include "engine/input_dispatcher.h"

#include <QDir>
#include <QProcess>

#include <optional>

#include <unistd.h>

namespace {

struct FaultTest : ProgramTest {
    QTemporaryDir folder;
    void SetUp() override {
        storeDevices(0, 0);
        build();
        program->start();
    }
};

// A disk that fills up during a save: a message, the old file whole, no half-written file left.
TEST_F(FaultTest, AFullDiskDuringASaveKeepsTheOldFileAndSaysSo) {
    const QString path = folder.filePath("kit.set");
    MainWindow& window = program->window();
    prompts->chooseFileNext(path);
    MenuEntry(window, "mnuSaveAs")->trigger();
    const QByteArray saved = ReadFile(path);
    ASSERT_FALSE(saved.isEmpty());
    program->padsPanel().pad(60)->switchLoopOption->setPosition(3);
    for (int slot = 0; slot < kSlotCount; ++slot)
        program->context().NoteSlots.edit(slot).Description = QString(40, u'x');
    const qsizetype messages = prompts->shownMessages.size();
    {
        FileSizeLimit full(saved.size() + 100);
        MenuEntry(window, "mnuSave")->trigger();
    }
    ASSERT_EQ(prompts->shownMessages.size(), messages + 1);
    EXPECT_TRUE(prompts->shownMessages.last().text.contains(path));
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kit.set"});
    EXPECT_TRUE(program->context().FileChanged) << "the changes are still unsaved";
    MenuEntry(window, "mnuSave")->trigger();
    EXPECT_NE(ReadFile(path), saved) << "with room again the save goes through";
    EXPECT_FALSE(program->context().FileChanged);
}

// The program over JACK instead of the test channels, whichever server JACK_DEFAULT_SERVER names.
struct JackFaultTest : FaultTest {
    QProcess server;  // a private server, so that no other test loses its own
    void SetUp() override {}
    void TearDown() override {
        qunsetenv("JACK_DEFAULT_SERVER");
        server.terminate();
        server.waitForFinished(3000);
        // What our client leaves in shared memory when its server goes first.
        const QDir shared(QStringLiteral("/dev/shm"));
        for (const QString& left :
             shared.entryList({"jack_sem.*_" + name_ + "_*"}, QDir::System | QDir::Files))
            QFile::remove(shared.filePath(left));
    }
    QString name_;
    bool startServer(const QString& name) {
        name_ = name;
        qputenv("JACK_DEFAULT_SERVER", name.toUtf8());
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start("jackd", {"-n", name, "-p", "128", "-S", "--no-realtime", "-d", "dummy", "-r",
                               "48000", "-p", "256"});
        return server.waitForStarted(3000) &&
               QTest::qWaitFor([] { return jackServerRunning(); }, 5000);
    }
    QString Shown() {
        return program->window().deviceSummary() + " | " + program->window().statusText();
    }
};

// Before the engine watched its stream, the window went on showing "JACK 48 kHz" after the
// server died.
TEST_F(JackFaultTest, TheServerKilledWhileAPadPlaysIsReported) {
    // Fixed, as the test server's: a killed run's row in JACK's table is taken over.
    const QString name = qEnvironmentVariable("JACK_DEFAULT_SERVER", "oq-test") + "-fault";
    if (!startServer(name)) {
        if (qgetenv("CI") == "true") FAIL() << "jackd did not start: " << server.readAll().data();
        GTEST_SKIP() << "no jackd";
    }
    settings->setValue("Audio", "Api", "JACK");  // on the server startServer named
    audio = std::make_unique<AudioEngine>(*settings);
    FaultTest::SetUp();
    const QString sine = folder.filePath("sine.wav");
    ASSERT_TRUE(writeTestWave(sine, 48000, 1, 48000, [](long f, int) { return f % 100 / 200.f; }));
    MixerWaveChannel& pad = program->backends().audio->channels().channel(60);
    ASSERT_TRUE(pad.setFileName(sine) && (pad.setLooping(true), pad.start()));
    const QString before = Shown();
    // Stopped, not killed: a killed server keeps its place in JACK's table of eight servers.
    server.terminate();
    server.waitForFinished(3000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() != before; }, 3000)) << qPrintable(before);
    program->dispatcher().ProcessInputData(midi::kNoteOn, 60, 100);  // and the program plays on
    // The server back: so is the sound, by itself.
    ASSERT_TRUE(startServer(name));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown().startsWith("JACK"); }, 5000))
        << qPrintable(Shown());
}

// A folder made read-only while in scope. Root writes into it anyway, so these tests skip as
// root and ctest runs them again as nobody.
struct ReadOnlyFolder {
    explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder() {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path_;
};

struct ReadOnlyTakeFolderTest : RecorderTest {
    void SetUp() override {
        if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
        RecorderTest::SetUp();
    }
    QString lastMessage() {
        return prompts->shownMessages.isEmpty() ? QString() : prompts->shownMessages.last().text;
    }
};

// The take folder turns read-only: a new recording and an edit's re-save each say they failed,
// the take already recorded stays as it was, and once the folder is writable again all works.
TEST_F(ReadOnlyTakeFolderTest, RecordingAndEditingSayWhyAndKeepTheTake) {
    const QString file = recordTake(4410, 0.25f);
    const QByteArray kept = ReadFile(file);
    {
        const ReadOnlyFolder readOnly(QFileInfo(file).path());
        button("Recording 2")->click();
        button("Record")->click();
        EXPECT_FALSE(program->context().Recording);
        EXPECT_TRUE(lastMessage().contains("The recording could not start")) << lastMessage();
        button("Recording 1")->click();
        waitForTake();
        const qsizetype messages = prompts->shownMessages.size();
        recorder().editor().document().setSelection(0, 2205);
        button("cmdCut")->click();
        recorder().editor().waitForPendingSave();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return prompts->shownMessages.size() > messages; }, 3000));
        EXPECT_TRUE(lastMessage().contains(QFileInfo(file).fileName())) << lastMessage();
        EXPECT_EQ(ReadFile(file), kept);
    }
    button("Recording 2")->click();
    EXPECT_FALSE(recordTake(4410, 0.25f).isEmpty());
    EXPECT_TRUE(recorder().isRecorded(1));
}

// A data folder the program may not write in: said at start, and recording still works (into a
// temporary folder of its own).
struct ReadOnlyDataFolderTest : ReadOnlyTakeFolderTest {
    const QString base = TakeStore::defaultBase();
    std::optional<ReadOnlyFolder> readOnly;
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(base));
        readOnly.emplace(base);
        ReadOnlyTakeFolderTest::SetUp();
    }
};

TEST_F(ReadOnlyDataFolderTest, IsSaidAtStartAndRecordingStillWorks) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts->shownMessages.isEmpty(); }, 3000));
    EXPECT_EQ(lastMessage(), QStringLiteral("Cannot write in the folder %1").arg(base));
    EXPECT_FALSE(recordTake(4410, 0.25f).startsWith(base));
    EXPECT_TRUE(recorder().isRecorded(0));
}

}  // namespace
