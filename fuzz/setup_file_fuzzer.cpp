// The setup-file reader: a file that does not read leaves the whole table and every pad's
// channel as they were and says why; one that reads is written back to the same table, each
// value as the text it was read from, whether its field could read it or not; every pad's
// velocity response and choke group read from it are in range, and one that is on is the very
// text the program writes for it.
#include "base/ansi_text.h"
#include "components/audio/playback/recording_wave_channels.h"
#include "engine/note_slots.h"
#include "engine/pad_response.h"
#include "fuzz_files.h"
#include "setup_files/setup_file.h"
#include "setup_files/setup_file_format.h"

#include <cstdlib>

namespace oq {
namespace {

// A table no file the seeds hold would give, so that any change to it shows.
NoteSlotTable MarkedTable() {
    NoteSlotTable table;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const SetupFileBlock& block : kSetupFileBlocks) {
            block.read(table.edit(slot),
                       QStringLiteral("before %1 %2").arg(slot).arg(block.fieldName));
        }
    }
    return table;
}

// Every typed field gives back exactly the text it was read from: a file in UTF-8 is written
// back byte for byte.
void PromiseTextsKept(const QByteArray& bytes, const NoteSlotTable& table) {
    qsizetype at = 0;
    for (const SetupFileBlock& block : kSetupFileBlocks) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const int count = static_cast<unsigned char>(bytes[at]) |
                              static_cast<unsigned char>(bytes[at + 1]) << 8;
            const QByteArray value = bytes.mid(at + 2, count);
            OQ_PROMISE(block.write(table[slot]) == decodeAnsiText(value));
            at += 2 + count;
        }
    }
}

void PromisePadSettingsInRange(const NoteSlotTable& table) {
    for (const NoteSlot& slot : table) {
        const VelocityResponse response = velocityOf(slot);
        OQ_PROMISE(std::abs(response.curve) <= VelocityResponse::kCurveLimit);
        OQ_PROMISE(response.floorDb >= VelocityResponse::kLowestFloor && response.floorDb <= 0);
        OQ_PROMISE(!response.on || velocityText(response) == slot.Reserved2);
        const float softest = velocityLevel(response, 1), hardest = velocityLevel(response, 127);
        OQ_PROMISE(softest > 0.0f && softest <= hardest && hardest <= 1.0f + 1e-6f);
        const int group = chokeGroupOf(slot);
        OQ_PROMISE(group >= 0 && group <= kChokeGroups);
        OQ_PROMISE(group == 0 || chokeGroupText(group) == slot.Reserved3);
    }
}

}  // namespace
}  // namespace oq

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oq;
    static const NoteSlotTable before = MarkedTable();
    const QString path = WriteFuzzFile(QStringLiteral("input.set"), data, size);
    Context context;
    context.NoteSlots = before;
    RecordingWaveChannels channels;
    const SetupFileOpenResult result = OpenSetupFile(context, channels, path);
    if (!result.ok()) {
        OQ_PROMISE(context.NoteSlots == before);
        OQ_PROMISE(channels.log.isEmpty());
        OQ_PROMISE(result.error.contains(path));
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DecodedSetupFile decoded = decodeSetupFile(bytes);
    OQ_PROMISE(decoded.table.has_value());
    PromiseTextsKept(bytes, *decoded.table);
    PromisePadSettingsInRange(*decoded.table);
    // What was read is written back and reads again as the same table.
    const EncodedSetupFile encoded = encodeSetupFile(context.NoteSlots);
    if (encoded.problem.isEmpty()) {
        const DecodedSetupFile again = decodeSetupFile(encoded.bytes);
        OQ_PROMISE(again.table.has_value());
        OQ_PROMISE(*again.table == context.NoteSlots);
    }
    return 0;
}
