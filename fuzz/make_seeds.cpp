// Writes setup files with the program's own writer, for fuzz/make-seeds: a table such as the
// program saves, and one with texts outside ASCII and empty values.
#include "base/pads.h"
#include "engine/note_slots.h"
#include "setup_files/setup_file_format.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace oq {
namespace {

// Fills every slot from 0 to kSlotCount - 1. Pads are wave slots with a file name "/tmp/padN.wav"
// and WaveAssigned set; every other slot is a MIDI slot with an empty file name. MidiPatch runs 0
// to 7 in turn, so slot 9 gets 1.
NoteSlotTable PlainTable() {
    NoteSlotTable table;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        NoteSlot& s = table.edit(slot);
        const bool pad = isPad(slot);
        s.NoteFunction = pad ? SlotFunction::Wave : SlotFunction::Midi;
        s.Description = QStringLiteral("MIDI Note %1").arg(slot);
        s.MidiNoteNumber = slot;
        s.MidiChannel = 0;
        s.MidiVelocity = 127;
        s.MidiPatch = slot % 8;
        s.MidiBank = 0;
        s.MidiPan = 64;
        s.WaveVolume = 0;
        s.WavePan = 0;
        s.WaveFrequency = 0;
        s.WaveLooped = false;
        s.WavePlayMode = PlayMode::Once;
        s.WaveHoldToPlay = false;
        s.WaveToggleOnOff = false;
        s.WaveFileName = pad ? QStringLiteral("/tmp/pad%1.wav").arg(slot) : QString();
        s.WaveAssigned = pad;
        s.WavePlaying = false;
    }
    return table;
}

// Starts from PlainTable, then gives a few slots a text outside ASCII, a 300-character file name,
// and a channel, volume and pan far outside the plain values.
NoteSlotTable UnusualTable() {
    NoteSlotTable table = PlainTable();
    table.edit(kFirstPad).Description = QStringLiteral("Caf\u00e9 \u00bdnote \u20ac");
    table.edit(kFirstPad + 1).WaveFileName = QString(300, u'x');
    table.edit(0).MidiChannel = -1;
    table.edit(1).WaveVolume = -5000;
    table.edit(2).WavePan = 10000;
    // Texts the fields do not read as their own values, kept as they are.
    const std::pair<const char*, const char*> odd[] = {
        {"NoteFunction", "00"}, {"MidiNoteNumber", " 60"}, {"MidiVelocity", "abc"},
        {"WaveVolume", "007"},  {"WaveLooped", "true"},    {"WavePlayMode", "2x"},
        {"WaveAssigned", ""},   {"WavePlaying", "TRUE"}};
    // Each field's text goes through the read() of the block with the same name, as a loaded file
    // would, and lands in the last pad. A field with no matching block is passed over without
    // notice.
    for (const auto& [field, text] : odd) {
        for (const SetupFileBlock& block : kSetupFileBlocks) {
            if (qstrcmp(block.fieldName, field) == 0)
                block.read(table.edit(kLastPad), QString::fromLatin1(text));
        }
    }
    return table;
}

// False when the encoder names a problem, the file cannot be opened, or fewer bytes are written
// than were encoded.
bool write(const QString& path, const NoteSlotTable& table) {
    const EncodedSetupFile encoded = encodeSetupFile(table);
    QFile file(path);
    return encoded.problem.isEmpty() && file.open(QIODevice::WriteOnly) &&
           file.write(encoded.bytes) == encoded.bytes.size();
}

}  // namespace
}  // namespace oq

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    // Because of &&, unusual.set is never written when plain.set fails. Either failure exits with
    // 1, and a wrong argument count exits with 2.
    const bool ok = oq::write(folder + QStringLiteral("/plain.set"), oq::PlainTable()) &&
                    oq::write(folder + QStringLiteral("/unusual.set"), oq::UnusualTable());
    return ok ? 0 : 1;
}
