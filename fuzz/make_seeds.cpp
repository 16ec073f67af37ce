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

NoteSlotTable PlainTable() {
    NoteSlotTable table;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        NoteSlot& s = table[slot];
        const bool pad = IsPad(slot);
        s.NoteFunction = pad ? QStringLiteral("1") : QStringLiteral("0");
        s.Description = QStringLiteral("MIDI Note %1").arg(slot);
        s.MidiNoteNumber = QString::number(slot);
        s.MidiChannel = QStringLiteral("0");
        s.MidiVelocity = QStringLiteral("127");
        s.MidiPatch = QString::number(slot % 8);
        s.MidiBank = QStringLiteral("0");
        s.MidiPan = QStringLiteral("64");
        s.WaveVolume = QStringLiteral("0");
        s.WavePan = QStringLiteral("0");
        s.WaveFrequency = QStringLiteral("0");
        s.WaveLooped = QStringLiteral("False");
        s.WavePlayMode = QStringLiteral("0");
        s.WaveHoldToPlay = QStringLiteral("False");
        s.WaveToggleOnOff = QStringLiteral("False");
        s.WaveFileName = pad ? QStringLiteral("/tmp/pad%1.wav").arg(slot) : QString();
        s.WaveAssigned = pad ? QStringLiteral("True") : QStringLiteral("False");
        s.WavePlaying = QStringLiteral("False");
    }
    return table;
}

NoteSlotTable UnusualTable() {
    NoteSlotTable table = PlainTable();
    table[kFirstPad].Description = QStringLiteral("Caf\u00e9 \u00bdnote \u20ac");
    table[kFirstPad + 1].WaveFileName = QString(300, u'x');
    table[0].MidiChannel = QStringLiteral("-1");
    table[1].WaveVolume = QStringLiteral("-5000");
    table[2].WavePan = QStringLiteral("10000");
    return table;
}

bool Write(const QString& path, const NoteSlotTable& table) {
    const EncodedSetupFile encoded = EncodeSetupFile(table);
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
    const bool ok = oq::Write(folder + QStringLiteral("/plain.set"), oq::PlainTable()) &&
                    oq::Write(folder + QStringLiteral("/unusual.set"), oq::UnusualTable());
    return ok ? 0 : 1;
}
