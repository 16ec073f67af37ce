// A pad's "Select Wave File" in the real window, with the file dialog scripted.
#include "pads/wave_file_selection.h"
#include "components/converter/mp3_converter.h"
#include "components/widgets/lever_switch.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "pads/pads_subsystem.h"
#include "support/program_fixture.h"
#include "support/setup_file_builders.h"

#include <QPushButton>

#include <cmath>

namespace {

// Starts the whole program with no stored devices and spies on status and busy only from then on,
// so each test sees just the signals its own selections cause.
struct WaveFileSelectionTest : ProgramTest {
    QTemporaryDir folder;
    std::unique_ptr<QSignalSpy> status, busy;

    void SetUp() override {
        storeDevices(0, 0);
        build();
        program->start();
        status = std::make_unique<QSignalSpy>(&program->events(), &ProgramEvents::statusText);
        busy = std::make_unique<QSignalSpy>(&program->events(), &ProgramEvents::busy);
    }
    NoteSlot& slot(int note) { return program->context().NoteSlots.edit(note); }
    // An empty path queues no file answer, so the scripted dialog comes back cancelled; in both
    // cases the pad's Select Wave File button is clicked.
    void Select(int note, const QString& path) {
        if (!path.isEmpty()) prompts->chooseFileNext(path);
        program->padsPanel().pad(note)->cmdSelectWaveFile->click();
    }
    // Writes a stereo test wave of a half-amplitude sine into the temporary folder, failing the
    // test if the write fails, and returns its path.
    QString Tone(const QString& name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeTestWave(path, 44100, 2, 44100,
                                  [](long f, int) { return 0.5f * std::sin(f * 0.06f); }));
        return path;
    }
    // The text of the newest statusText signal, or an empty string while none has been sent.
    QString LastStatus() { return status->isEmpty() ? QString() : status->last()[0].toString(); }
};

TEST_F(WaveFileSelectionTest, AWaveBindsInWaveModeAnMp3ReusesItsWaveAnotherTypeIsRefused) {
    const QString kick = Tone("kick.wav");
    Select(60, kick);
    EXPECT_EQ(slot(60).WaveFileName, kick);
    EXPECT_EQ(slot(60).WaveAssigned.value(), true);
    EXPECT_EQ(slot(60).NoteFunction.value(), SlotFunction::Wave);
    EXPECT_EQ(slot(60).Description, "Wave Sound " + kick);
    EXPECT_TRUE(program->context().FileChanged);
    // Position 1 of the mode switch is the wave mode that the selection put the pad into.
    EXPECT_EQ(program->padsPanel().pad(60)->ModeSelector->position(), 1);
    EXPECT_EQ(Channels().channel(60).fileName(), kick);
    EXPECT_EQ(LastStatus(), "Done");

    // Cancelled, the dialog was preset with the pad's file and nothing changed.
    Select(60, {});
    EXPECT_EQ(prompts->shownOpenDialogs.last().fileName, kick);
    EXPECT_EQ(slot(60).WaveFileName, kick);

    // A broken mp3 would fail to decode: the wave beside it, in another case, is
    // taken instead.
    const QString song = Tone("song.WAV");
    // This mp3 holds plain text, so decoding it would fail. Selection binds song.WAV, whose
    // extension differs only in case. No busy signal and no loading status show that no decode was
    // started.
    const QString mp3 = folder.filePath("song.MP3");
    ASSERT_TRUE(writeFile(mp3, "not an mp3"));
    Select(61, mp3);
    EXPECT_EQ(slot(61).WaveFileName, song);
    EXPECT_TRUE(busy->isEmpty());
    EXPECT_FALSE(status->contains({WaveFileSelection::kLoadingStatus}));

    // A copy of slot 62 taken first proves that the refused text file changes nothing. The only
    // prompt is one message naming the file.
    const NoteSlot before = slot(62);
    Select(62, folder.filePath("notes.txt"));
    EXPECT_EQ(slot(62), before);
    ASSERT_EQ(prompts->shownMessages.size(), 1);
    EXPECT_TRUE(prompts->shownMessages[0].text.contains("notes.txt"));
}

TEST_F(WaveFileSelectionTest, AnMp3DecodesBesideItselfOnTheWorkerAndBinds) {
    const QString mp3 = folder.filePath("Loop.mp3");
    // A real mp3 encoded from the tone. Selecting it shows the loading status at once, while the
    // worker writes Loop.wav beside it.
    ASSERT_EQ(EncodeMp3(Tone("source.wav"), mp3, "iBw160"), kConversionSuccess);
    Select(65, mp3);
    EXPECT_EQ(LastStatus(), WaveFileSelection::kLoadingStatus);
    // Waits up to ten seconds for the worker to finish note 65 before the bound file is read back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program->pads().waveFiles().decoding(65); }, 10000));
    const QString wave = folder.filePath("Loop.wav");
    EXPECT_EQ(slot(65).WaveFileName, wave);
    EXPECT_EQ(readTestWave(wave).channels, 2);
    EXPECT_EQ(LastStatus(), "Done");
    // Busy was sent twice and the second carries false, so the busy state ends once the decode is
    // done.
    ASSERT_EQ(busy->size(), 2);
    EXPECT_FALSE((*busy)[1][0].toBool());
}

}  // namespace
