/*
 * Tests the editor's playback, saving and mouse handling against a WaveDocument. The player test
 * plays a reversed selection through an offline device inside realtime-checked sections and
 * compares the output sample for sample with the document. The saver test queues saves of
 * successive cuts and checks that the file ends as the last edit, with no other file left. The
 * view test drives mouse and zoom on a 400-pixel view.
 */
#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/editor/editor_waves.h"
#include "components/editor/take_saver.h"
#include "components/editor/view/wave_view.h"
#include "components/editor/wave_player.h"
#include "support/realtime_guard.h"

namespace {

TEST(WavePlayer, PlaysTheSelectionAcrossBlocksAsTheDocumentHoldsIt) {
    QTemporaryDir dir;
    Samples wave(140000 * 2);
    // i * 13 is truncated to 16 bits, giving a repeating saw in which a misplaced frame changes
    // the comparison.
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = static_cast<std::int16_t>(i * 13);
    ASSERT_EQ(writeWave(dir.filePath("take.wav"), 44100, 2, wave), "");
    WaveDocument document;
    ASSERT_EQ(document.load(dir.filePath("take.wav")), "");
    // 70000 frames, from 60000 to 130000; the player is expected to stop after exactly these.
    document.setSelection(60000, 130000);
    document.reverse();  // the player reads reversed pieces too
    auto owned = std::make_unique<OfflineAudioDevice>(AudioStreamFormat{44100, 256, 2});
    OfflineAudioDevice& device = *owned;
    AudioEngine engine(std::move(owned));
    ASSERT_TRUE(engine.start());
    WavePlayer player(document, engine.channels());
    device.pull();  // the device's own buffer, made once
    const RealtimeCheck check;
    player.play();
    // 70000 / 256 + 2 = 275 periods, 70400 frames: the whole selection plus silence after it.
    const std::vector<float> out = pullInRealtimeSections(device, 70000 / 256 + 2);
    EXPECT_EQ(check.report(), "") << "the pieces are read without allocating or locking";
    // Events from the audio side are gathered on this thread before the player's state is read.
    engine.channels().collectEvents();
    EXPECT_FALSE(player.isPlaying());
    // Read after the reverse, so output frame k should equal document frame 60000 + k.
    const Samples expected = SamplesOf(document);
    // After the first millisecond's fade-in the output is the document, sample for sample.
    for (std::size_t frame = 50; frame < 70000; ++frame) {
        for (std::size_t c = 0; c < 2; ++c) {
            // Each 16-bit sample divided by 32768 gives the float the device receives.
            ASSERT_NEAR(out[frame * 2 + c], expected[(60000 + frame) * 2 + c] / 32768.0f, 1e-6)
                << "frame " << frame;
        }
    }
    // Index 70000 * 2 + 5 is the right channel of frame 70002, past the selection's end.
    EXPECT_EQ(out[70000 * 2 + 5], 0.0f);  // and nothing after the selection
}

TEST(TakeSaver, TheTakeOnDiskEndsAsTheLastEditAfterSavesInARow) {
    QTemporaryDir dir;
    const QString path = dir.filePath("default0.wav");
    // 300000 mono frames, each sample 1000, at 11025 Hz.
    ASSERT_EQ(writeWave(path, 11025, 1, Samples(300000, 1000)), "");
    WaveDocument document;
    ASSERT_EQ(document.load(path), "");
    BackgroundJobs jobs;
    TakeSaver saver(jobs);
    for (int edit = 0; edit < 5; ++edit) {
        document.setSelection(edit * 1000, edit * 1000 + 500);
        ASSERT_TRUE(document.cut());
        // Each save is queued right after its cut, before earlier saves need to have finished.
        saver.save(document, path);
    }
    EXPECT_TRUE(saver.pending());
    saver.waitForPending();
    EXPECT_FALSE(saver.pending());
    WaveDocument saved;
    ASSERT_EQ(saved.load(path), "");
    // Five cuts of 500 frames each: 300000 - 2500.
    EXPECT_EQ(saved.length(), 300000 - 2500);
    // Only the take remains in the folder after the saves.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QSignalSpy failed(&saver, &TakeSaver::failed);
    // A path inside a folder that does not exist makes the save emit failed exactly once.
    saver.save(document, dir.filePath("gone/default0.wav"));
    saver.waitForPending();
    EXPECT_EQ(failed.size(), 1);
}

TEST(WaveView, MouseDragSelectsAndAClickSetsTheCursor) {
    QTemporaryDir dir;
    ASSERT_EQ(writeWave(dir.filePath("t.wav"), 44100, 1, Samples(4000, 500)), "");
    WaveDocument document;
    WaveView view(document);
    view.resize(400, 100);  // 4000 frames over 400 pixels: 10 frames a pixel
    ASSERT_EQ(document.load(dir.filePath("t.wav")), "");
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseMove(&view, QPoint(150, 50));
    // Press at x = 100 and release at x = 200 become frames 1000 and 2000 at 10 frames a pixel.
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(200, 50));
    EXPECT_EQ(document.selectionStart(), 1000);
    EXPECT_EQ(document.selectionEnd(), 2000);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(document.hasSelection());
    // x = 50 becomes frame 500.
    EXPECT_EQ(document.cursor(), 500);
    view.zoomIn();
    view.scrollRight();
    EXPECT_EQ(view.firstFrame(), 1000 + 500);  // zoomed around the middle, then a quarter on
}

}  // namespace
