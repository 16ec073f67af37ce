// Saving and opening a setup file whose sixteen pads all play wave files.
#include "base/text_values.h"
#include "components/audio/playback/recording_wave_channels.h"
#include "setup_files/setup_file.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace oq;

namespace {

// A table as a performer keeps it: MIDI sounds on every note and a wave file on every pad.
NoteSlotTable performanceTable() {
    NoteSlotTable table;
    for (int note = 0; note < kSlotCount; ++note) {
        NoteSlot& slot = table.edit(note);
        // Assigning a whole designated-initializer value resets every field on each pass, so each
        // note starts as a MIDI slot on channel 0 at velocity 127 with no wave file; the fields
        // must stay in the struct's declaration order for this to compile.
        slot = NoteSlot{
            .NoteFunction = SlotFunction::Midi,
            .Description = QStringLiteral("MIDI Note C %1  Acoustic Grand Piano").arg(note),
            .MidiNoteNumber = note,
            .MidiChannel = 0,
            .MidiVelocity = 127,
            .MidiPatch = 0,
            .MidiBank = 0,
            .MidiPan = 63,
            .WaveVolume = 0,
            .WavePan = 0,
            .WaveFrequency = 0,
            .WaveLooped = false,
            .WavePlayMode = PlayMode::Once,
            .WaveHoldToPlay = false,
            .WaveToggleOnOff = false,
            .WaveFileName = QString(),
            .WaveAssigned = false,
            .WavePlaying = false,
            .Reserved1 = QString(),
            .Reserved2 = QStringLiteral("0"),
            .Reserved3 = QStringLiteral("0")};
        // Only pad notes are then turned into wave slots, each with its own file path, a
        // description and a WaveVolume of -1200, so the saved file holds both kinds of slot.
        if (isPad(note)) {
            slot.NoteFunction = SlotFunction::Wave;
            slot.WaveFileName =
                QStringLiteral("/home/player/Samples/Kit %1/pad %2.wav").arg(note / 4).arg(note);
            slot.Description = QStringLiteral("pad %1.wav  44100 Hz  16 bit  Stereo").arg(note);
            slot.WaveAssigned = true;
            slot.WaveVolume = -1200;
        }
    }
    return table;
}

void setup_save_us(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.set"));
    const NoteSlotTable table = performanceTable();
    // Each pass overwrites the same file with the same table, so the figure is the cost of one
    // complete save; a failed save is reported as an error on the benchmark.
    for (auto _ : state) {
        if (!SaveSetupFile(table, path).ok()) state.SkipWithError("save failed");
    }
}
BENCHMARK(setup_save_us)->Unit(benchmark::kMicrosecond);

void setup_open_us(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.set"));
    // The file is written once before the loop, so only opening is timed; a failure here is
    // reported as an error.
    if (!SaveSetupFile(performanceTable(), path).ok()) state.SkipWithError("save failed");
    Context context;
    RecordingWaveChannels channels;  // no audio is decoded, so only the file work is timed
    for (auto _ : state) {
        // Clearing the recorded log each pass stops it from growing across iterations, so every
        // open starts from the same empty record.
        channels.log.clear();
        if (!OpenSetupFile(context, channels, path).ok()) state.SkipWithError("open failed");
    }
}
BENCHMARK(setup_open_us)->Unit(benchmark::kMicrosecond);

}  // namespace
