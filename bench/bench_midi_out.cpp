// MIDI Out through a private JACK server (dummy driver, 48 kHz, 256-frame periods, started here
// and stopped again by its process id): the program's real MIDI Out port connected to a JACK
// MIDI client that reads every cycle.
//   midi_out_lost         messages missing from three all-notes-off sweeps sent back to back
//                         (6144 messages; a message that arrives out of order counts as lost)
//   midi_out_send_max_us  the slowest of 10,000 sends from this (the user-interface) thread,
//                         paced as fast as the server carries them (100 each period); the
//                         median of five such rounds
//   midi_out_due_error_us the furthest a message sent with a due time (20 ms ahead) left from
//                         that time, by the server's clock, of 2000 at random spacings
#include "components/audio/devices/audio_device.h"
#include "components/midi/loopback_midi.h"
#include "components/midi/rtmidi_output_port.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "jack_server.h"
#include "midi/midi_setup.h"
#include "support/jack_midi_reader.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <thread>

using namespace oq;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPeriodFrames = 256;
constexpr auto kPeriod = std::chrono::microseconds(1000000 * kPeriodFrames / 48000);

// The server, the listening client and the port connected to it.
struct JackMidiOut {
    explicit JackMidiOut(const QString& purpose) : server(purpose, kPeriodFrames) {}

    // "" when all three are there; otherwise why not.
    QString start(std::size_t room) {
        if (QString why = server.start(); !why.isEmpty()) return why;
        reader = std::make_unique<JackMidiReader>(room);
        if (reader->portName().isEmpty())
            return QStringLiteral("the listening client did not start");
        if (!port.open(port.deviceNames().indexOf(reader->portName()))) return port.errorText();
        return QString();
    }

    // Waits until `count` messages have arrived, or nothing has for a second.
    void waitFor(std::size_t count) const {
        std::size_t before = 0;
        while (reader->count() < count) {
            QThread::msleep(1000);
            if (reader->count() == before) return;
            before = reader->count();
        }
    }

    JackServer server;
    std::unique_ptr<JackMidiReader> reader;
    RtMidiOutputPort port;
};

// How many of `sent` are missing from `arrived`, taken in order.
std::size_t countLost(const std::vector<ShortMessage>& sent,
                      const std::vector<ShortMessage>& arrived) {
    std::size_t found = 0;
    for (const ShortMessage& message : arrived) {
        if (found < sent.size() && message == sent[found]) ++found;
    }
    return sent.size() - found;
}

void midi_out_lost(benchmark::State& state) {
    JackMidiOut midi(QStringLiteral("midi-lost"));
    if (const QString why = midi.start(8192); !why.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("no JACK MIDI: ") + why));
        return;
    }
    Context context;
    LoopbackMidiInput midiIn;
    ProgramEvents events;
    MidiSetup setup(context, midiIn, midi.port, events);
    std::vector<ShortMessage> sweeps;
    for (auto _ : state) {
        for (int sweep = 0; sweep < 3; ++sweep) {
            setup.AllMidiNotesOff();
            for (int i = 0; i < 16 * 128; ++i)
                sweeps.push_back({std::uint8_t(144 + i / 128), std::uint8_t(i % 128), 0});
        }
        midi.waitFor(sweeps.size());
    }
    state.counters["midi_out_lost"] = double(countLost(sweeps, midi.reader->received()));
    state.counters["arrived"] = double(midi.reader->count());
}
BENCHMARK(midi_out_lost)->Iterations(1)->Unit(benchmark::kMillisecond);

void midi_out_send_max_us(benchmark::State& state) {
    constexpr int kSends = 10000;
    constexpr int kRounds = 5;
    constexpr int kEachPeriod = 100;  // well within what one cycle's port buffer takes
    JackMidiOut midi(QStringLiteral("midi-send"));
    if (const QString why = midi.start(kSends * kRounds); !why.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("no JACK MIDI: ") + why));
        return;
    }
    std::vector<ShortMessage> sent;
    std::vector<double> slowest;  // microseconds, one a round
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            Clock::duration roundSlowest{};
            auto period = Clock::now();
            for (int i = 0; i < kSends; ++i) {
                if (i % kEachPeriod == 0) std::this_thread::sleep_until(period += kPeriod);
                sent.push_back({std::uint8_t(i % 2 ? 0x80 : 0x90), std::uint8_t(i % 128), 64});
                const auto before = Clock::now();
                midi.port.send(sent.back());
                roundSlowest = std::max(roundSlowest, Clock::now() - before);
            }
            slowest.push_back(std::chrono::duration<double, std::micro>(roundSlowest).count());
        }
        midi.waitFor(sent.size());
    }
    const std::size_t lost = countLost(sent, midi.reader->received());
    // A round's slowest send is mostly how long the thread was preempted, which another
    // program's build on the same two cores decides: the median round is the figure.
    std::sort(slowest.begin(), slowest.end());
    state.counters["midi_out_send_max_us"] = slowest[slowest.size() / 2];
    state.counters["worst_round_us"] = slowest.back();
    state.counters["lost"] = double(lost);
    if (lost != 0) state.SkipWithError("messages went missing");
}
BENCHMARK(midi_out_send_max_us)->Iterations(1)->Unit(benchmark::kMillisecond);

void midi_out_due_error_us(benchmark::State& state) {
    constexpr int kSends = 2000;
    JackMidiOut midi(QStringLiteral("midi-due"));
    if (const QString why = midi.start(kSends + 1); !why.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("no JACK MIDI: ") + why));
        return;
    }
    midi.port.send({176, 7, 0});  // once it arrives, the connection is there
    midi.waitFor(1);
    std::mt19937 random(7);
    std::vector<std::int64_t> due;
    for (auto _ : state) {
        std::int64_t next = steadyNowNs() + 20'000'000;
        for (int i = 0; i < kSends; ++i) {
            next += 300'000 + std::int64_t(random() % 2'700'000);
            std::this_thread::sleep_until(Clock::time_point(std::chrono::nanoseconds(next)) -
                                          std::chrono::milliseconds(20));
            due.push_back(next);
            midi.port.sendAt({144, std::uint8_t(i % 128), 1}, next);
        }
        midi.waitFor(kSends + 1);
    }
    const std::vector<std::int64_t> arrived = midi.reader->frameTimes();
    double worst = 0, late = 0;
    for (std::size_t i = 0; i < due.size() && i + 1 < arrived.size(); ++i) {
        const double error = double(arrived[i + 1] - due[i]) / 1000.0;
        worst = std::max(worst, std::abs(error));
        late += error > 1e6 / 48000;
    }
    state.counters["midi_out_due_error_us"] = worst;
    state.counters["later_than_a_frame"] = late;
    if (arrived.size() != due.size() + 1) state.SkipWithError("messages went missing");
}
BENCHMARK(midi_out_due_error_us)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
