/*
 * Tests saving and opening setup files through SaveSetupFile and OpenSetupFile. Each test gets a
 * temporary folder, a Context whose NoteSlots receive an opened table, and RecordingWaveChannels,
 * which logs every file request made to a pad. The tests check four things: every field survives a
 * round trip; broken or unopenable files leave both the table and that log untouched; a long
 * Windows-1252 value survives a save; and a refused save keeps the old file while a successful one
 * replaces it whole.
 */
#include "setup_files/setup_file.h"

#include "components/audio/playback/recording_wave_channels.h"
#include "support/setup_file_builders.h"
#include "support/slot_text.h"

#include <sys/stat.h>

namespace {

class SetupFileTest : public ::testing::Test {
  protected:
    // Resolves a name inside the temporary folder, so the files each test writes are removed along
    // with the folder.
    QString pathOf(const char* name) const { return folder.filePath(QLatin1String(name)); }
    // Saves `table` into `name` and opens it again, as the File menu would.
    SetupFileOpenResult saveAndOpen(const NoteSlotTable& table, const char* name) {
        const SetupFileSaveResult saved = SaveSetupFile(table, pathOf(name));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void, and this one returns the open result.
        EXPECT_TRUE(saved.ok()) << saved.error;
        return OpenSetupFile(context, channels, pathOf(name));
    }

    QTemporaryDir folder;
    Context context;
    // Records every file request made to a pad, in order, so the tests can compare the whole
    // sequence against an expected log.
    RecordingWaveChannels channels;
};

TEST_F(SetupFileTest, OpeningRestoresEveryFieldAndHandsEachPadItsWave) {
    NoteSlotTable table = TaggedTable();
    table.edit(60).WaveFileName = QStringLiteral("/home/zoë/Musik/Glockenspiel ♪.wav");
    table.edit(61).Description = QStringLiteral("Größe – 音色, \"quoted\"\r\nsecond line");
    table.edit(62).WaveFileName = QString();
    table.edit(5).Description = QStringLiteral("\uFEFFstarts with a byte-order mark");
    table.edit(6).Reserved3 = QString(QChar(0)) + QStringLiteral("after a NUL");
    table.edit(10).WavePlaying = true;
    table.edit(60).WavePlaying = true;
    // Makes pad 60's wave fail to load, so opening has to report it in unloadedWaves while its
    // name stays in the table.
    channels.channel(60).unloadableFiles << table[60].WaveFileName;
    const SetupFileOpenResult opened = saveAndOpen(table, "all.set");
    ASSERT_TRUE(opened.ok()) << opened.error;

    // Each pad lets its wave go and loads the one named, if any; one that fails is reported and
    // keeps its name for the next save. No pad is left playing.
    QStringList expectedLog;
    // Each pad first gets an empty file request, then one with its name; pad 62 is skipped for the
    // second request because its name is empty. WavePlaying is cleared in the expected table
    // because opening leaves no pad playing.
    for (int pad = kFirstPad; pad <= kLastPad; ++pad) {
        expectedLog << QStringLiteral("%1 file ").arg(pad);
        if (pad != 62)
            expectedLog << QStringLiteral("%1 file %2").arg(pad).arg(table[pad].WaveFileName);
        table.edit(pad).WavePlaying = false;
    }
    EXPECT_EQ(channels.log, expectedLog);
    ASSERT_EQ(opened.unloadedWaves.size(), 1);
    EXPECT_EQ(opened.unloadedWaves[0].pad, 60);
    EXPECT_EQ(opened.unloadedWaves[0].fileName, table[60].WaveFileName);
    // Compares all 128 slots, not only the pads, so fields of non-pad slots must survive too.
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_TRUE(context.NoteSlots[slot] == table[slot]) << "slot " << slot;
}

TEST_F(SetupFileTest, BrokenFilesChangeNeitherTableNorChannels) {
    NoteSlotTable previous;
    previous.edit(58).WaveFileName = QStringLiteral("/waves/previous.wav");
    // A valid file is opened first, so there is a filled table and a non-empty channel log that
    // the broken files must leave alone.
    ASSERT_TRUE(saveAndOpen(previous, "previous.set").ok());
    const NoteSlotTable tableBefore = context.NoteSlots;
    const QStringList logBefore = channels.log;

    const QByteArray emptyValues(kEmptyFileSize, '\0');
    const QByteArray withName = FileWithValue(15, 60, "/samples/kick.wav");
    QByteArray negative = emptyValues;
    // The count is read as a signed 16-bit little-endian value, so the bytes FE FF give 0xFFFE,
    // which is -2.
    negative.replace(EmptyEntryOffset(2, 5), 2, "\xFE\xFF");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {"empty", {}, "it is empty"},
        {"cut inside a count", emptyValues.left(EmptyEntryOffset(15, 60) + 1),
         "ends early in block 15 (WaveFileName), slot 60"},
        {"cut inside a text", withName.left(EmptyEntryOffset(15, 60) + 2 + 5),
         "ends early in block 15 (WaveFileName), slot 60"},
        {"one byte short", emptyValues.chopped(1), "ends early in block 21 (MidiPan), slot 127"},
        {"negative count", negative, "negative length (-2) in block 2 (Description), slot 5"},
        // A silent take saved under a .set name: "RI" counts the header, the silence empties.
        {"a wave", "RIFF" + QByteArray(40000, '\0'), "not a setup file: 15858 bytes follow"},
    };
    // The "a wave" case traces as follows. "RI" read as a count is 18770, so the first entry takes
    // 18772 of the 40004 bytes. The other 2687 entries each take a 2-byte zero count, 5374 bytes
    // in all. That leaves 15858 bytes over.
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        const QString path = pathOf(broken.name);
        ASSERT_TRUE(writeFile(path, broken.bytes));
        const SetupFileOpenResult opened = OpenSetupFile(context, channels, path);
        EXPECT_TRUE(opened.error.contains(path)) << opened.error;
        EXPECT_TRUE(opened.error.contains(broken.problem)) << opened.error;
        EXPECT_TRUE(context.NoteSlots == tableBefore);
        EXPECT_EQ(channels.log, logBefore);
    }
    // A pipe would block the opening for ever.
    const QString pipe = pathOf("pipe.set");
    // A named pipe with owner-only permissions. Opening it for reading would wait for a writer, so
    // it must be refused as not a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::pair<QString, QString> unopenable[] = {
        {pathOf("absent.set"), QString()},
        {folder.path(), QStringLiteral("it is a folder")},
        {pipe, QStringLiteral("it is not a regular file")},
        {QStringLiteral("/dev/zero"), QStringLiteral("it is not a regular file")}};
    // For the absent file the reason is empty, and QString::contains of an empty string is always
    // true, so only the path is checked.
    for (const auto& [path, reason] : unopenable) {
        const SetupFileOpenResult opened = OpenSetupFile(context, channels, path);
        EXPECT_TRUE(opened.error.contains(path) && opened.error.contains(reason)) << opened.error;
        EXPECT_EQ(channels.log, logBefore);
    }
}

TEST_F(SetupFileTest, ALongWindowsValueSavesAndReopensUnchanged) {
    // 20000 bytes in Windows-1252 would be 40000 in UTF-8, more than a count can state.
    const QString path = pathOf("windows.set");
    // 0xE9 bytes are not valid UTF-8, so they are read as Windows-1252 é. Saving them must stay
    // within the count's 32767-byte limit.
    ASSERT_TRUE(writeFile(path, FileWithValue(21, 127, QByteArray(20000, '\xE9'))));
    ASSERT_TRUE(OpenSetupFile(context, channels, path).ok());
    const SetupFileSaveResult saved = SaveSetupFile(context.NoteSlots, path);
    ASSERT_TRUE(saved.ok()) << saved.error;
    ASSERT_TRUE(OpenSetupFile(context, channels, path).ok());
    EXPECT_EQ(FieldText(context.NoteSlots[127], "MidiPan"), QString(20000, u'é'));
}

TEST_F(SetupFileTest, FailedSaveLeavesTheOldFileAsItWasAndASavedOneReplacesItWhole) {
    const QString path = pathOf("kept.set");
    const QByteArray old = encodeSetupFile(TaggedTable()).bytes;
    ASSERT_TRUE(writeFile(path, old));

    NoteSlotTable tooLong;
    // 32768 ASCII characters are exactly one byte over the 32767-byte limit.
    tooLong.edit(60).WaveFileName = QString(32768, u'a');
    const SetupFileSaveResult refused = SaveSetupFile(tooLong, path);
    EXPECT_TRUE(refused.error.contains(path)) << refused.error;
    EXPECT_TRUE(refused.error.contains("block 15 (WaveFileName), slot 60"));
    EXPECT_EQ(ReadFile(path), old);

    // A path under a regular file cannot be created, so the save fails without touching the file
    // it passes through.
    const QString underAFile = path + QStringLiteral("/inside.set");
    EXPECT_TRUE(SaveSetupFile(NoteSlotTable{}, underAFile).error.contains(underAFile));
    EXPECT_EQ(ReadFile(path), old);

    // Saved at last, the shorter new file leaves nothing of the old one behind.
    const QByteArray emptyValues(kEmptyFileSize, '\0');
    // Decoding an all-zero-count file gives an empty table. Saving that table must produce exactly
    // those bytes, with no tail left from the longer old file.
    ASSERT_TRUE(SaveSetupFile(*decodeSetupFile(emptyValues).table, path).ok());
    EXPECT_EQ(ReadFile(path), emptyValues);
}

}  // namespace
