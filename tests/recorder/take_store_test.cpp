/*
 * Exercises TakeStore by itself. Two stores opened on one base get separate folders, and
 * destroying a store removes only its own takes. recoverLeftovers moves leftover takes that hold
 * audio into a "Recovered Takes" folder and deletes header-only ones, and a second call finds
 * nothing.
 */
#include "recorder/take_store.h"
#include "support/wave_files.h"

#include <QDir>
#include <QFile>

namespace {

void WriteTake(const QString& path, long frames) {
    ASSERT_TRUE(writeTestWave(
        path, 44100, 1, frames, [](long f, int) { return f % 2 ? 0.5f : -0.5f; }, kPcm16Wave));
}

// Two running instances: the second never touches the first one's takes.
TEST(TakeStore, EachInstanceCleansOnlyItsOwnLockedFolder) {
    QTemporaryDir base;
    // The first store lives in a unique_ptr so that reset() runs its clean-up mid-test.
    auto first = std::make_unique<TakeStore>(base.path());
    ASSERT_EQ(first->open(), "");
    WriteTake(first->takeFile(2), 100);
    {
        TakeStore second(base.path());
        ASSERT_EQ(second.open(), "");
        EXPECT_NE(second.folder(), first->folder());
        EXPECT_EQ(second.recoverLeftovers(), "");
        second.CleanUpTempWaves();
    }
    EXPECT_TRUE(QFile::exists(first->takeFile(2))) << "the second instance left it alone";
    const QString take = first->takeFile(2);
    first.reset();
    EXPECT_FALSE(QFile::exists(take)) << "its own instance cleans it up at the end";
    // Once the first store has gone, the plain "Temp Audio Data" folder is free again.
    TakeStore next(base.path());
    ASSERT_EQ(next.open(), "");
    EXPECT_EQ(next.takeFile(0), QDir(base.path()).filePath("Temp Audio Data/default0.wav"));
}

TEST(TakeStore, LeftoversWithAudioAreMovedAsideEmptyOnesDeleted) {
    QTemporaryDir base;
    const QString folder = base.filePath("Temp Audio Data");
    QDir().mkpath(folder);
    WriteTake(folder + "/default0.wav", 4410);
    // A zero-frame take is only a header, so it is deleted, not recovered.
    WriteTake(folder + "/default5.wav", 0);  // a header only
    TakeStore store(base.path());
    ASSERT_EQ(store.open(), "");
    const QString recovered = store.recoverLeftovers();
    EXPECT_TRUE(recovered.startsWith(base.filePath("Recovered Takes/")));
    EXPECT_EQ(readTestWave(recovered + "/default0.wav").frames(), 4410);
    EXPECT_EQ(QDir(recovered).entryList(QDir::Files), QStringList{"default0.wav"});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    EXPECT_EQ(store.recoverLeftovers(), "") << "nothing left the second time";
}

}  // namespace
