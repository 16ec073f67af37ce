/*
 * Defines the setup file's bytes. A file holds 21 blocks in kSetupFileBlocks order, each with one
 * value per slot, and each value is a two-byte little-endian signed length followed by that many
 * text bytes. Each block pairs a reader, which parses text into a slot's field, with a writer,
 * which gives that field's text. encodeSetupFile and decodeSetupFile walk the table block by
 * block, slot by slot, through these pairs. Numbers, flags and enums go through keep or readEnum,
 * which pass their original text to Stored<T> whenever it is not the value's own. Decoding refuses
 * empty, truncated, negative-length and overlong input.
 */
#include "setup_files/setup_file_format.h"

#include "base/ansi_text.h"
#include "base/text_values.h"

#include <QCoreApplication>
#include <QtEndian>

namespace oq {

namespace {

// The block is counted from 1 and the slot from 0: place(2, 5) gives "block 3 (MidiNoteNumber),
// slot 5".
QString place(int block, int slot) {
    return QCoreApplication::translate("oq::SetupFileFormat", "block %1 (%2), slot %3")
        .arg(block + 1)
        .arg(QLatin1String(kSetupFileBlocks[block].fieldName))
        .arg(slot);
}

// A value goes in UTF-8 when that fits. A longer one, such as a value read from a Windows file,
// goes back in Windows-1252 when that fits and reads back as the same text; else nothing fits.
std::optional<QByteArray> encodeValue(const QString& value) {
    QByteArray utf8 = encodeAnsiText(value);
    if (utf8.size() <= kLongestSetupValue) return utf8;
    std::optional<QByteArray> windows = encodeWindows1252(value);
    // The Windows-1252 bytes are used only when decodeAnsiText reads them back as the same text,
    // so saving never changes a value's text.
    if (windows && windows->size() <= kLongestSetupValue && decodeAnsiText(*windows) == value)
        return windows;
    return std::nullopt;
}

DecodedSetupFile broken(const QString& problem) {
    return DecodedSetupFile{std::nullopt, problem};
}

// A value whose text is its own keeps no text.
template <typename T>
Stored<T> keep(T value, bool exact, const QString& text, const QString& ownText) {
    // Only an exact parse whose text matches ownText drops the text. Anything else, such as a
    // number read leniently, goes to Stored<T>::read together with its text.
    if (exact && text == ownText) return Stored<T>(value);
    return Stored<T>::read(value, exact, text);
}

// WaveAssigned: only "False" unassigns, so a pad whose field says anything else tries its file.
Stored<bool> readAssigned(const QString& text) {
    // "False" gives false, and any other text, including an empty field, gives true. The value
    // counts as exact only when strictBoolean can read the text.
    return keep(text != QLatin1String("False"), strictBoolean(text).has_value(), text,
                booleanText(text != QLatin1String("False")));
}

// WavePlaying: only "True" plays.
Stored<bool> readPlaying(const QString& text) {
    // The default is the other way round: only "True" gives true, and any other text gives false.
    return keep(text == QLatin1String("True"), strictBoolean(text).has_value(), text,
                booleanText(text == QLatin1String("True")));
}

// A text's index is the enum's value: "1" reads as enum value 1, and value 1 writes as "1".
constexpr const char* kFunctionTexts[] = {"0", "1"};
constexpr const char* kPlayModeTexts[] = {"0", "1", "2", "3"};

// An enum reads only from one of its own texts; any other text is `none`, kept as it was.
template <typename E, std::size_t N>
Stored<E> readEnum(const QString& text, const char* const (&texts)[N], E none) {
    for (std::size_t i = 0; i < N; ++i) {
        // Only an exact match counts: "01" or " 1" matches nothing and reads as none, with its
        // text kept.
        if (text == QLatin1String(texts[i])) return Stored<E>(static_cast<E>(i));
    }
    return Stored<E>::read(none, false, text);
}

template <typename E, std::size_t N>
QString enumText(const Stored<E>& stored, const char* const (&texts)[N]) {
    // A kept text is written back as it was. Otherwise the value's index picks the text, and a
    // value outside the table writes an empty field.
    if (stored.text()) return *stored.text();
    const auto i = static_cast<std::size_t>(stored.value());
    return i < N ? QLatin1String(texts[i]) : QString();
}

// The field is a template argument, so the lambdas capture nothing and one template serves every
// number field.
template <Stored<int> NoteSlot::*field>
constexpr SetupFileBlock numberBlock(const char* name) {
    return {name, [](NoteSlot& slot, const QString& text) { slot.*field = readStoredNumber(text); },
            [](const NoteSlot& slot) { return storedText(slot.*field); }};
}

template <Stored<bool> NoteSlot::*field, Stored<bool> (*reader)(const QString&)>
constexpr SetupFileBlock flagBlock(const char* name) {
    return {name, [](NoteSlot& slot, const QString& text) { slot.*field = reader(text); },
            [](const NoteSlot& slot) { return storedText(slot.*field); }};
}

template <QString NoteSlot::*field>
constexpr SetupFileBlock textBlock(const char* name) {
    // Text fields are copied as they stand in both directions, with no parsing.
    return {name, [](NoteSlot& slot, const QString& text) { slot.*field = text; },
            [](const NoteSlot& slot) { return slot.*field; }};
}

}  // namespace

Stored<int> readStoredNumber(const QString& text) {
    const int value = lenientNumber(text);
    const std::optional<int> exact = strictWholeNumber(text);
    // Exact needs strictWholeNumber to succeed and to agree with lenientNumber; a failed strict
    // parse compares unequal to any value.
    return keep(value, exact == value, text, numberText(value));
}

Stored<bool> readStoredFlag(const QString& text) {
    const std::optional<bool> exact = strictBoolean(text);
    // Text that strictBoolean cannot read gives false, and that text is kept.
    return keep(exact.value_or(false), exact.has_value(), text, booleanText(exact.value_or(false)));
}

// The order of these entries is the order of the blocks on disk, and their count is the 21 named
// in the decoder's message; moving an entry changes the format.
const std::array<SetupFileBlock, 21> kSetupFileBlocks{{
    {"NoteFunction",
     [](NoteSlot& slot, const QString& text) {
         slot.NoteFunction = readEnum(text, kFunctionTexts, SlotFunction::Silent);
     },
     [](const NoteSlot& slot) { return enumText(slot.NoteFunction, kFunctionTexts); }},
    textBlock<&NoteSlot::Description>("Description"),
    numberBlock<&NoteSlot::MidiNoteNumber>("MidiNoteNumber"),
    numberBlock<&NoteSlot::MidiChannel>("MidiChannel"),
    numberBlock<&NoteSlot::MidiVelocity>("MidiVelocity"),
    numberBlock<&NoteSlot::MidiPatch>("MidiPatch"),
    numberBlock<&NoteSlot::MidiBank>("MidiBank"),
    numberBlock<&NoteSlot::WaveVolume>("WaveVolume"),
    numberBlock<&NoteSlot::WavePan>("WavePan"),
    numberBlock<&NoteSlot::WaveFrequency>("WaveFrequency"),
    flagBlock<&NoteSlot::WaveLooped, readStoredFlag>("WaveLooped"),
    {"WavePlayMode",
     [](NoteSlot& slot, const QString& text) {
         slot.WavePlayMode = readEnum(text, kPlayModeTexts, PlayMode::None);
     },
     [](const NoteSlot& slot) { return enumText(slot.WavePlayMode, kPlayModeTexts); }},
    flagBlock<&NoteSlot::WaveHoldToPlay, readStoredFlag>("WaveHoldToPlay"),
    flagBlock<&NoteSlot::WaveToggleOnOff, readStoredFlag>("WaveToggleOnOff"),
    textBlock<&NoteSlot::WaveFileName>("WaveFileName"),
    flagBlock<&NoteSlot::WaveAssigned, readAssigned>("WaveAssigned"),
    flagBlock<&NoteSlot::WavePlaying, readPlaying>("WavePlaying"),
    textBlock<&NoteSlot::Reserved1>("Reserved1"),
    textBlock<&NoteSlot::Reserved2>("Reserved2"),
    textBlock<&NoteSlot::Reserved3>("Reserved3"),
    numberBlock<&NoteSlot::MidiPan>("MidiPan"),
}};

EncodedSetupFile encodeSetupFile(const NoteSlotTable& table) {
    EncodedSetupFile result;
    // Reserves about eight bytes per value: two for the count and a few for the text.
    result.bytes.reserve(qsizetype(kSetupFileBlocks.size()) * kSlotCount * 8);
    for (int block = 0; block < int(kSetupFileBlocks.size()); ++block) {
        const SetupFileBlock& field = kSetupFileBlocks[block];
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const QString value = field.write(table[slot]);
            const std::optional<QByteArray> text = encodeValue(value);
            if (!text) {
                // A wrapped count would make the rest of the file unreadable.
                return EncodedSetupFile{{},
                                        QCoreApplication::translate(
                                            "oq::SetupFileFormat",
                                            "the value in %1 is %2 bytes long, more than the %3 a "
                                            "setup file can hold")
                                            .arg(place(block, slot))
                                            .arg(encodeAnsiText(value).size())
                                            .arg(kLongestSetupValue)};
            }
            char count[2];
            qToLittleEndian<qint16>(qint16(text->size()), count);
            // Each value is written as its count, low byte first, followed by its bytes.
            result.bytes.append(count, 2).append(*text);
        }
    }
    return result;
}

DecodedSetupFile decodeSetupFile(const QByteArray& bytes) {
    // An empty file gets its own message rather than an early end in block 1.
    if (bytes.isEmpty())
        return broken(QCoreApplication::translate("oq::SetupFileFormat", "it is empty"));
    NoteSlotTable table;
    const char* const end = bytes.constData() + bytes.size();
    const char* next = bytes.constData();
    for (int block = 0; block < int(kSetupFileBlocks.size()); ++block) {
        const SetupFileBlock& field = kSetupFileBlocks[block];
        // Most slots repeat their neighbour's value ("0", "False"); sharing it saves an allocation.
        QByteArrayView previousBytes;
        QString previousValue;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (end - next < 2)
                return broken(
                    QCoreApplication::translate("oq::SetupFileFormat", "it ends early in ") +
                    place(block, slot));
            const qint16 count = qFromLittleEndian<qint16>(next);
            next += 2;
            // The count is signed, so the bytes FF FF read as -1.
            if (count < 0) {
                return broken(QCoreApplication::translate("oq::SetupFileFormat",
                                                          "it holds a negative length (%1) in %2")
                                  .arg(count)
                                  .arg(place(block, slot)));
            }
            if (end - next < count)
                return broken(
                    QCoreApplication::translate("oq::SetupFileFormat", "it ends early in ") +
                    place(block, slot));
            const QByteArrayView bytesOfValue(next, count);
            // The view compares by content, so a run of equal values in a block is decoded only
            // once. Slot 0 always decodes, since previousValue starts empty in each block.
            if (slot == 0 || bytesOfValue != previousBytes) {
                // fromRawData wraps the bytes without copying them; decodeAnsiText builds the
                // QString that the following equal slots then reuse.
                previousValue = decodeAnsiText(QByteArray::fromRawData(next, count));
                previousBytes = bytesOfValue;
            }
            field.read(table.edit(slot), previousValue);
            next += count;
        }
    }
    // The last value ends the file. More bytes make it some other kind of file (a wave saved
    // under a .set name, say), however well its first bytes happened to read as counts and texts.
    if (next != end) {
        // For example, a file with 10 bytes after the last value of block 21 is refused with that
        // count.
        return broken(QCoreApplication::translate(
                          "oq::SetupFileFormat",
                          "it is not a setup file: %1 bytes follow the last value of block 21")
                          .arg(end - next));
    }
    return DecodedSetupFile{std::move(table), QString()};
}

}  // namespace oq
