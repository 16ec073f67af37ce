// Notes through the program's live path, end to end, on a private JACK server (dummy driver,
// 48 kHz, started here and stopped again by its process id): the real dispatcher on the real
// JACK output device, the program's own MIDI In and MIDI Out ports, a wave pad and a MIDI slot,
// played by a JACK client that sends 500 note-ons to both at random frames, three cycles apart
// at least, and records in its own process callback the frame where each note's sound starts and
// where its slot's first message leaves MIDI Out. Frames from the note's own frame:
//   midi_in_to_sound_frames_p99_minus_min     the 99th percentile less the least, of the sound
//   midi_in_to_midi_out_frames_p99_minus_min  the same of MIDI Out
//   midi_in_to_sound_frames_max               the most, of the sound (and ..._midi_out_...)
// at 256-frame periods while the user-interface thread is busy 50 ms of every 100 ms without
// looking at an event; "_64" at 64-frame periods; "_idle" with the thread idle in its event loop.
// A note that is not answered at all fails the benchmark.
#include "jack_server.h"
#include "support/live_probe.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kNotes = 500;

// The figures of one condition, named with `suffix`; false when a note went unanswered.
bool measure(benchmark::State& state, LiveProbe& probe, const std::function<void()>& wait,
             const std::string& suffix) {
    const LiveProbe::Answers answers = probe.play(kNotes, 1, wait);
    for (const auto& [name, frames] :
         {std::pair{"sound", &answers.sound}, std::pair{"midi_out", &answers.midiOut}}) {
        std::vector<long> late;
        for (const std::optional<long>& answer : *frames) {
            if (answer) late.push_back(*answer);
        }
        if (late.size() != std::size_t(kNotes)) {
            const std::string why = std::to_string(kNotes - int(late.size())) + " notes of " +
                                    std::to_string(kNotes) + " had no " + name + suffix;
            state.SkipWithError(why.c_str());
            return false;
        }
        const std::string figure = std::string("midi_in_to_") + name + "_frames";
        state.counters[figure + "_p99_minus_min" + suffix] =
            double(percentile(late, 0.99) - percentile(late, 0));
        state.counters[figure + "_max" + suffix] = double(percentile(late, 1));
    }
    return true;
}

void run(benchmark::State& state, int periodFrames, const std::string& suffix) {
    JackServer server(QStringLiteral("live-%1").arg(periodFrames), periodFrames);
    if (const QString why = server.start(); !why.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("no JACK server: ") + why));
        return;
    }
    LiveProbe probe;
    if (const QString why = probe.start(); !why.isEmpty()) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    for (auto _ : state) {
        if (measure(state, probe, &LiveProbe::stalled, suffix))
            measure(state, probe, &LiveProbe::idle, suffix + "_idle");
    }
}

void live_path_256(benchmark::State& state) {
    run(state, 256, "");
}
BENCHMARK(live_path_256)->Iterations(1)->Unit(benchmark::kMillisecond);

void live_path_64(benchmark::State& state) {
    run(state, 64, "_64");
}
BENCHMARK(live_path_64)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
