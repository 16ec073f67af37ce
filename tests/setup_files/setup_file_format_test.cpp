#include "setup_files/setup_file_format.h"

#include "support/setup_file_builders.h"
#include "support/slot_text.h"

namespace {

TEST(SetupFileFormat, StoresTheFieldsBlockByBlockWithMidiPanLast) {
    const char* const blockOrder[21] = {
        "NoteFunction", "Description",  "MidiNoteNumber", "MidiChannel",     "MidiVelocity",
        "MidiPatch",    "MidiBank",     "WaveVolume",     "WavePan",         "WaveFrequency",
        "WaveLooped",   "WavePlayMode", "WaveHoldToPlay", "WaveToggleOnOff", "WaveFileName",
        "WaveAssigned", "WavePlaying",  "Reserved1",      "Reserved2",       "Reserved3",
        "MidiPan"};
    // Block by block, each holding the field of all 128 slots, written and read alike: every
    // value here is a text no typed field reads as its own, so each comes back as it was.
    const NoteSlotTable table = TaggedTable();
    QByteArray bytes;
    for (const char* field : blockOrder) {
        for (int k = 0; k < kSlotCount; ++k)
            bytes += Entry(QByteArray(field) + ' ' + QByteArray::number(k));
    }
    EXPECT_EQ(encodeSetupFile(table).bytes, bytes);
    const DecodedSetupFile decoded = decodeSetupFile(bytes);
    ASSERT_TRUE(decoded.table) << decoded.problem;
    EXPECT_TRUE(*decoded.table == table);
}

// Texts a field does not read as its own value come back byte for byte, whatever they read as.
TEST(SetupFileFormat, OddTextsInTypedFieldsAreWrittenBackUnchanged) {
    const char* const odd[] = {" 60", "007", "abc",   "true",        "2x",  "",        "00",
                               "+5",  "-0",  "True ", "99999999999", "1\n", "\xC3\xA9"};
    QByteArray bytes;
    for (int block = 0; block < 21; ++block) {
        for (int k = 0; k < kSlotCount; ++k) bytes += Entry(odd[(block + k) % std::size(odd)]);
    }
    const DecodedSetupFile decoded = decodeSetupFile(bytes);
    ASSERT_TRUE(decoded.table) << decoded.problem;
    EXPECT_EQ(encodeSetupFile(*decoded.table).bytes, bytes);

    // What the typed fields make of them (the numbers and the exact readings:
    // text_values_test.cpp): the enums only from their own texts, the flags as the players read
    // them.
    const auto read = [](const char* field, const char* text) {
        NoteSlot slot;
        SetFieldText(slot, field, QString::fromUtf8(text));
        return slot;
    };
    EXPECT_EQ(read("NoteFunction", "00").NoteFunction.value(), SlotFunction::Silent);
    EXPECT_EQ(read("WavePlayMode", "2x").WavePlayMode.value(), PlayMode::None);
    EXPECT_EQ(read("WaveAssigned", "true").WaveAssigned.value(), true) << "only False unassigns";
    EXPECT_EQ(read("WavePlaying", "true").WavePlaying.value(), false) << "only True plays";
    // A value the program sets is written as its own text.
    NoteSlot slot = read("MidiVelocity", "abc");
    slot.MidiVelocity = 5;
    EXPECT_EQ(FieldText(slot, "MidiVelocity"), "5");
}

TEST(SetupFileFormat, CountsBytesOfUtf8AndReadsWindowsText) {
    NoteSlotTable table;
    SetFieldText(table.edit(0), "NoteFunction", QStringLiteral("zoë"));
    EXPECT_EQ(encodeSetupFile(table).bytes.left(6), QByteArray("\x04\x00zo\xC3\xAB", 6));

    // A file made on Windows: one value in Windows-1252, another already in UTF-8.
    QByteArray windows = FileWithValue(15, 60, "C:\\Samples\\caf\xE9 \x80.wav");
    const qsizetype description = EmptyEntryOffset(2, 3);
    windows = windows.left(description) + Entry("Ce\xCC\x81lo \xC3\xA9t\xC3\xA9") +
              windows.mid(description + 2);
    const DecodedSetupFile decoded = decodeSetupFile(windows);
    ASSERT_TRUE(decoded.table) << decoded.problem;
    EXPECT_EQ((*decoded.table)[60].WaveFileName, QStringLiteral("C:\\Samples\\café €.wav"));
    EXPECT_EQ((*decoded.table)[3].Description, QStringLiteral("Ce\u0301lo été"));
}

TEST(SetupFileFormat, ValuesUpTo32767BytesFit) {
    NoteSlotTable table;
    table.edit(60).WaveFileName = QString(32767, u'a');
    const EncodedSetupFile longest = encodeSetupFile(table);
    ASSERT_TRUE(longest.problem.isEmpty());
    const DecodedSetupFile decoded = decodeSetupFile(longest.bytes);
    ASSERT_TRUE(decoded.table);
    EXPECT_EQ((*decoded.table)[60].WaveFileName, table[60].WaveFileName);

    // 16384 characters, 32768 bytes, none in Windows-1252; and a text whose Windows-1252 bytes
    // would read back as other text in UTF-8.
    for (const QString& tooLong : {QString(16384, u'ā'), QStringLiteral("Ã©").repeated(12000)}) {
        table.edit(60).WaveFileName = tooLong;
        EXPECT_FALSE(encodeSetupFile(table).problem.isEmpty());
    }
}

}  // namespace
