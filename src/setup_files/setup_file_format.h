#pragma once

#include "engine/note_slots.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace oq {

// A setup file has no header: 21 blocks, one per slot field, each with the values of slots
// 0..127 in turn. A value is a signed 16-bit little-endian byte count and that many bytes of text.
// Each block reads its text into the slot's typed field and writes the field back as text: a
// text that is not the value's own comes back unchanged.
struct SetupFileBlock {
    const char* fieldName;
    void (*read)(NoteSlot& slot, const QString& text);
    QString (*write)(const NoteSlot& slot);
};

// The order of the blocks; MidiPan is stored last, after the reserved fields, not in its place in
// NoteSlot.
extern const std::array<SetupFileBlock, 21> kSetupFileBlocks;

// How the typed fields read their text, as every reader of a slot has always read it: numbers
// leniently (the leading decimal number, 0 when none) and exactly besides; the function and the
// play mode only from their own texts ("0", "1"; "0".."3"); WaveAssigned unassigns only on
// "False", WavePlaying plays only on "True", and the other flags read "True"/"False" exactly.
Stored<int> readStoredNumber(const QString& text);
Stored<bool> readStoredFlag(const QString& text);

// The most bytes one value can have: the largest count a signed 16-bit word holds.
inline constexpr int kLongestSetupValue = 32767;
// No setup file is longer; a longer file is not read beyond it.
inline constexpr qint64 kLongestSetupFile = qint64(21) * kSlotCount * (2 + kLongestSetupValue);

struct EncodedSetupFile {
    QByteArray bytes;  // the whole file, when problem is empty
    QString problem;   // why the table cannot be stored, e.g. a value that is too long
};

struct DecodedSetupFile {
    std::optional<NoteSlotTable> table;  // only a completely read table
    QString
        problem;  // what is wrong with the bytes: "it ends early in block 15 (WaveFileName), ..."
};

EncodedSetupFile encodeSetupFile(const NoteSlotTable& table);
// Only the bytes of a whole table and nothing after it read as a table.
DecodedSetupFile decodeSetupFile(const QByteArray& bytes);

}  // namespace oq
