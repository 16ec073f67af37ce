/*
 * Starts a helper process with runAndKill to save a setup file, record a take or edit a take,
 * kills it at a random moment, and checks what it left on disk. A killed save leaves the old or
 * the new file whole, a killed recording is recovered short by at most 500 ms, and a killed edit
 * leaves the take before or after the edit. Later, the next save or the next start removes the
 * killed run's leftovers and nothing that only looks like them. The fixture's generator is seeded
 * once per test, and every failure message carries that seed.
 */
#include "recorder/take_store.h"
#include "setup_files/setup_file.h"
#include "support/capture_signals.h"
#include "support/kill_scenes.h"
#include "support/setup_file_builders.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>
#include <random>

namespace {

// Each run kills at other moments; the seed comes with every failure.
struct KillTest : ::testing::Test {
    const unsigned seed = std::random_device{}();
    // The trace adds "seed N" to every assertion failure while the fixture lives.
    const testing::ScopedTrace trace{__FILE__, __LINE__, testing::Message() << "seed " << seed};
    std::mt19937 random{seed};
    // uniform_int_distribution includes both ends, so Moment(0, 25) yields one of 26 values.
    int Moment(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    QTemporaryDir folder;
};

TEST_F(KillTest, AKilledSaveLeavesTheOldFileOrTheNewOneAndTheNextSaveClearsWhatItLeft) {
    const QString path = folder.filePath("song.set");
    const QByteArray versions[] = {encodeSetupFile(killSaveTable(false)).bytes,
                                   encodeSetupFile(killSaveTable(true)).bytes};
    // Other files' and other programs' files that only look like a killed save's.
    const QStringList others = {"song.set.bak",
                                "song.set.oq-saving-",
                                "song.set.oq-saving-ABCDEFG",
                                "song.set.oq-saving-AB-12C",
                                "x.song.set.oq-saving-ABC123",
                                "other.set.oq-saving-ABC123",
                                ".song.set.Ab12Cd"};
    // Each decoy holds its own name as content, so the final loop can tell it was left untouched.
    for (const QString& name : others) ASSERT_TRUE(writeFile(folder.filePath(name), name.toUtf8()));
    ASSERT_TRUE(SaveSetupFile(killSaveTable(false), path).ok());
    int broken = 0;
    for (int kill = 0; kill < 60; ++kill) {
        ASSERT_TRUE(runAndKill({"save", path}, Moment(0, 25)));
        const QByteArray now = ReadFile(path);
        // The bool adds 1 only when the file matches neither whole version.
        broken += now != versions[0] && now != versions[1];
    }
    EXPECT_EQ(broken, 0);
    std::printf("kill_save_corrupt %d files\n", broken);
    // One killed save's leftover for certain, whatever the kills left.
    QFile(path).copy(path + ".oq-saving-Zq9x0A");
    ASSERT_TRUE(SaveSetupFile(killSaveTable(false), path).ok());
    QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = others + QStringList{"song.set"};
    left.sort();
    expected.sort();
    // Sorting both lists compares them by content, whatever order entryList returns.
    EXPECT_EQ(left, expected);
    for (const QString& name : others) EXPECT_EQ(ReadFile(folder.filePath(name)), name.toUtf8());
}

TEST_F(KillTest, AKilledRecordingIsRecoveredWithAllButTheLastHalfSecond) {
    std::int64_t worstLostMs = 0;
    for (int kill = 0; kill < 50; ++kill) {
        // Each kill gets its own base folder, so no run's leftovers mix with another's.
        const QString base = folder.filePath(QString::number(kill));
        ASSERT_TRUE(runAndKill({"record", base, base + ".fed"}, Moment(50, 350)));
        const std::int64_t fed = framesFed(base + ".fed");
        TakeStore store(base);
        ASSERT_EQ(store.open(), QString());
        const QString recovered = store.recoverLeftovers();
        if (recovered.isEmpty()) {  // killed before the writer's first block: all of it lost
            worstLostMs = std::max(worstLostMs, fed * 1000 / kKillRate);
            continue;
        }
        const QString take = QDir(recovered).filePath(QFileInfo(store.takeFile(0)).fileName());
        const ReadWave wave = readTestWave(take);
        ASSERT_EQ(wave.channels, 2) << "the take must open";
        // The header's data size divided by four bytes a frame, with two channels as asserted,
        // gives the frames the header declares.
        const std::int64_t declared = declaredDataBytes(take) / 4;
        ASSERT_LE(declared, wave.frames());
        // The loss is the fed frames not declared, in milliseconds: 22050 missing frames at a rate
        // of 44100 would be 500 ms.
        worstLostMs = std::max(worstLostMs, (fed - declared) * 1000 / kKillRate);
        // The sound is checked only when more than 441 frames were declared, and it must match the
        // fed sine within 1e-4.
        if (declared > 441) {
            EXPECT_LT(deviation(wave, 0, 0.5, 440, 441, long(declared)), 1e-4) << kill;
        }
    }
    EXPECT_LE(worstLostMs, 500);
    std::printf("kill_record_lost_ms %lld ms\n", static_cast<long long>(worstLostMs));
}

TEST_F(KillTest, AKilledEditLeavesTheTakeBeforeOrAfterTheEdit) {
    // The store is an optional so it can be destroyed before a new store opens the same folder.
    std::optional<TakeStore> store(folder.path());
    ASSERT_EQ(store->open(), QString());
    const QString path = store->takeFile(0);
    // Three seconds of a ramp that differs per channel, so a copy reversed in time cannot equal
    // the original.
    ASSERT_TRUE(writeTestWave(
        path, kKillRate, 2, 3 * kKillRate,
        [](long frame, int c) { return float((frame * 37 + c * 5000) % 20000 - 10000) / 32768; },
        kPcm16Wave));
    const ReadWave before = readTestWave(path);
    // The only edited state accepted is the take reversed frame by frame, both channels kept
    // together.
    ReadWave after = before;
    for (long frame = 0; frame < after.frames(); ++frame) {
        const long mirrored = after.frames() - 1 - frame;
        for (int c = 0; c < 2; ++c) after.samples[frame * 2 + c] = before.samples[mirrored * 2 + c];
    }
    int broken = 0;
    for (int kill = 0; kill < 50; ++kill) {
        ASSERT_TRUE(runAndKill({"edit", path}, Moment(0, 200)));
        const ReadWave now = readTestWave(path);
        broken += now.samples != before.samples && now.samples != after.samples;
    }
    EXPECT_EQ(broken, 0);
    // The next start removes what killed re-saves left beside the take, and only that.
    const QString takes = store->folder();
    // Two hidden copies sit beside the take, and the expected listing shows that the next start
    // removes the first and keeps ".default0.wav.keep".
    QFile(path).copy(takes + "/.default0.wav.Zq9x0A");
    QFile(path).copy(takes + "/.default0.wav.keep");
    store.reset();
    TakeStore next(folder.path());
    ASSERT_EQ(next.open(), QString());
    next.recoverLeftovers();
    EXPECT_EQ(QDir(takes).entryList(QDir::Files | QDir::Hidden), QStringList{".default0.wav.keep"});
}

}  // namespace
