#include "setup_files/setup_file_format.h"

#include "base/ansi_text.h"
#include "base/text_values.h"

#include <QCoreApplication>
#include <QtEndian>

namespace oq {

namespace {

QString Place(int block, int slot) {
    return QCoreApplication::translate("oq::SetupFileFormat", "block %1 (%2), slot %3")
        .arg(block + 1)
        .arg(QLatin1String(kSetupFileBlocks[block].fieldName))
        .arg(slot);
}

// A value goes in UTF-8 when that fits. A longer one, such as a value read from a Windows file,
// goes back in Windows-1252 when that fits and reads back as the same text; else nothing fits.
std::optional<QByteArray> EncodeValue(const QString& value) {
    QByteArray utf8 = EncodeAnsiText(value);
    if (utf8.size() <= kLongestSetupValue) return utf8;
    std::optional<QByteArray> windows = EncodeWindows1252(value);
    if (windows && windows->size() <= kLongestSetupValue && DecodeAnsiText(*windows) == value)
        return windows;
    return std::nullopt;
}

DecodedSetupFile Broken(const QString& problem) {
    return DecodedSetupFile{std::nullopt, problem};
}

// A value whose text is its own keeps no text.
template <typename T>
Stored<T> Keep(T value, bool exact, const QString& text, const QString& ownText) {
    if (exact && text == ownText) return Stored<T>(value);
    return Stored<T>::Read(value, exact, text);
}

// WaveAssigned: only "False" unassigns, so a pad whose field says anything else tries its file.
Stored<bool> ReadAssigned(const QString& text) {
    return Keep(text != QLatin1String("False"), StrictBoolean(text).has_value(), text,
                BooleanText(text != QLatin1String("False")));
}

// WavePlaying: only "True" plays.
Stored<bool> ReadPlaying(const QString& text) {
    return Keep(text == QLatin1String("True"), StrictBoolean(text).has_value(), text,
                BooleanText(text == QLatin1String("True")));
}

constexpr const char* kFunctionTexts[] = {"0", "1"};
constexpr const char* kPlayModeTexts[] = {"0", "1", "2", "3"};

// An enum reads only from one of its own texts; any other text is `none`, kept as it was.
template <typename E, std::size_t N>
Stored<E> ReadEnum(const QString& text, const char* const (&texts)[N], E none) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(texts[i])) return Stored<E>(static_cast<E>(i));
    }
    return Stored<E>::Read(none, false, text);
}

template <typename E, std::size_t N>
QString EnumText(const Stored<E>& stored, const char* const (&texts)[N]) {
    if (stored.text()) return *stored.text();
    const auto i = static_cast<std::size_t>(stored.value());
    return i < N ? QLatin1String(texts[i]) : QString();
}

template <Stored<int> NoteSlot::*field>
constexpr SetupFileBlock NumberBlock(const char* name) {
    return {name, [](NoteSlot& slot, const QString& text) { slot.*field = ReadStoredNumber(text); },
            [](const NoteSlot& slot) { return StoredText(slot.*field); }};
}

template <Stored<bool> NoteSlot::*field, Stored<bool> (*reader)(const QString&)>
constexpr SetupFileBlock FlagBlock(const char* name) {
    return {name, [](NoteSlot& slot, const QString& text) { slot.*field = reader(text); },
            [](const NoteSlot& slot) { return StoredText(slot.*field); }};
}

template <QString NoteSlot::*field>
constexpr SetupFileBlock TextBlock(const char* name) {
    return {name, [](NoteSlot& slot, const QString& text) { slot.*field = text; },
            [](const NoteSlot& slot) { return slot.*field; }};
}

}  // namespace

Stored<int> ReadStoredNumber(const QString& text) {
    const int value = LenientNumber(text);
    const std::optional<int> exact = StrictWholeNumber(text);
    return Keep(value, exact == value, text, NumberText(value));
}

Stored<bool> ReadStoredFlag(const QString& text) {
    const std::optional<bool> exact = StrictBoolean(text);
    return Keep(exact.value_or(false), exact.has_value(), text, BooleanText(exact.value_or(false)));
}

const std::array<SetupFileBlock, 21> kSetupFileBlocks{{
    {"NoteFunction",
     [](NoteSlot& slot, const QString& text) {
         slot.NoteFunction = ReadEnum(text, kFunctionTexts, SlotFunction::Silent);
     },
     [](const NoteSlot& slot) { return EnumText(slot.NoteFunction, kFunctionTexts); }},
    TextBlock<&NoteSlot::Description>("Description"),
    NumberBlock<&NoteSlot::MidiNoteNumber>("MidiNoteNumber"),
    NumberBlock<&NoteSlot::MidiChannel>("MidiChannel"),
    NumberBlock<&NoteSlot::MidiVelocity>("MidiVelocity"),
    NumberBlock<&NoteSlot::MidiPatch>("MidiPatch"),
    NumberBlock<&NoteSlot::MidiBank>("MidiBank"),
    NumberBlock<&NoteSlot::WaveVolume>("WaveVolume"),
    NumberBlock<&NoteSlot::WavePan>("WavePan"),
    NumberBlock<&NoteSlot::WaveFrequency>("WaveFrequency"),
    FlagBlock<&NoteSlot::WaveLooped, ReadStoredFlag>("WaveLooped"),
    {"WavePlayMode",
     [](NoteSlot& slot, const QString& text) {
         slot.WavePlayMode = ReadEnum(text, kPlayModeTexts, PlayMode::None);
     },
     [](const NoteSlot& slot) { return EnumText(slot.WavePlayMode, kPlayModeTexts); }},
    FlagBlock<&NoteSlot::WaveHoldToPlay, ReadStoredFlag>("WaveHoldToPlay"),
    FlagBlock<&NoteSlot::WaveToggleOnOff, ReadStoredFlag>("WaveToggleOnOff"),
    TextBlock<&NoteSlot::WaveFileName>("WaveFileName"),
    FlagBlock<&NoteSlot::WaveAssigned, ReadAssigned>("WaveAssigned"),
    FlagBlock<&NoteSlot::WavePlaying, ReadPlaying>("WavePlaying"),
    TextBlock<&NoteSlot::Reserved1>("Reserved1"),
    TextBlock<&NoteSlot::Reserved2>("Reserved2"),
    TextBlock<&NoteSlot::Reserved3>("Reserved3"),
    NumberBlock<&NoteSlot::MidiPan>("MidiPan"),
}};

EncodedSetupFile EncodeSetupFile(const NoteSlotTable& table) {
    EncodedSetupFile result;
    result.bytes.reserve(qsizetype(kSetupFileBlocks.size()) * kSlotCount * 8);
    for (int block = 0; block < int(kSetupFileBlocks.size()); ++block) {
        const SetupFileBlock& field = kSetupFileBlocks[block];
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const QString value = field.write(table[slot]);
            const std::optional<QByteArray> text = EncodeValue(value);
            if (!text) {
                // A wrapped count would make the rest of the file unreadable.
                return EncodedSetupFile{{},
                                        QCoreApplication::translate(
                                            "oq::SetupFileFormat",
                                            "the value in %1 is %2 bytes long, more than the %3 a "
                                            "setup file can hold")
                                            .arg(Place(block, slot))
                                            .arg(EncodeAnsiText(value).size())
                                            .arg(kLongestSetupValue)};
            }
            char count[2];
            qToLittleEndian<qint16>(qint16(text->size()), count);
            result.bytes.append(count, 2).append(*text);
        }
    }
    return result;
}

DecodedSetupFile DecodeSetupFile(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return Broken(QCoreApplication::translate("oq::SetupFileFormat", "it is empty"));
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
                return Broken(
                    QCoreApplication::translate("oq::SetupFileFormat", "it ends early in ") +
                    Place(block, slot));
            const qint16 count = qFromLittleEndian<qint16>(next);
            next += 2;
            if (count < 0) {
                return Broken(QCoreApplication::translate("oq::SetupFileFormat",
                                                          "it holds a negative length (%1) in %2")
                                  .arg(count)
                                  .arg(Place(block, slot)));
            }
            if (end - next < count)
                return Broken(
                    QCoreApplication::translate("oq::SetupFileFormat", "it ends early in ") +
                    Place(block, slot));
            const QByteArrayView bytesOfValue(next, count);
            if (slot == 0 || bytesOfValue != previousBytes) {
                previousValue = DecodeAnsiText(QByteArray::fromRawData(next, count));
                previousBytes = bytesOfValue;
            }
            field.read(table.edit(slot), previousValue);
            next += count;
        }
    }
    // The last value ends the file. More bytes make it some other kind of file (a wave saved
    // under a .set name, say), however well its first bytes happened to read as counts and texts.
    if (next != end) {
        return Broken(QCoreApplication::translate(
                          "oq::SetupFileFormat",
                          "it is not a setup file: %1 bytes follow the last value of block 21")
                          .arg(end - next));
    }
    return DecodedSetupFile{std::move(table), QString()};
}

}  // namespace oq
