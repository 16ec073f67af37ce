// The metronome's timing.
//   metronome_jitter_p99_ms  1000 beats at 250 bpm through the real MIDI Out port and a private
//                            JACK server (dummy driver, 48 kHz, 256-frame periods) to a JACK MIDI
//                            client that notes the frame time of each, by the server's clock;
//                            while the main window redraws continuously and the user-interface
//                            thread stalls for 50 ms at a time. The 99th percentile of how far
//                            each beat's frame time lies from the time it was scheduled for.
//                            Beside it, how far the server's clock ran ahead of the steady clock
//                            at the most: a beat handed over less than that ahead of its time
//                            finds its cycle gone
//   midi_clock_jitter_p99_ms 1200 MIDI clocks at 250 bpm (24 a beat) through the real MIDI Out
//                            port and a private JACK server (dummy driver, 48 kHz, 256-frame
//                            periods) to a JACK MIDI client: the 99th percentile of how far each
//                            clock's distance in frames from the one before lies from their
//                            median distance
//   link_beat_offset_p99_ms  60 s of beats at 120 bpm with Link on, beside another Link peer in a
//                            process of its own: the 99th percentile of how far the time each
//                            beat was scheduled for lies from the nearest whole beat of the
//                            session as the other peer sees it
//   metronome_drift_ms       the last beat's offset from its ideal time after 10 minutes at
//                            120 bpm, the schedule run on a simulated steady clock whose thread
//                            wakes up as late as the real beat thread did in 40 real beats, and
//                            one time in 50 another 50 ms late
#include "app/application.h"
#include "app/main_window.h"
#include "components/link/ableton_link_session.h"
#include "components/midi/loopback_midi.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/prompts/scripted_prompts.h"
#include "components/settings/memory_settings_store.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "jack_server.h"
#include "metronome/beat_schedule.h"
#include "metronome/beat_thread.h"
#include "metronome/metronome.h"
#include "metronome/metronome_subsystem.h"
#include "support/jack_midi_reader.h"
#include "support/link_peer_process.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

using namespace oq;

namespace {

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * values.size()))];
}

double microseconds(Clock::time_point time) {
    return double(
        std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count());
}

// The 99th percentile of how far each time strays from start + (n + 1) x interval, once the
// median (a constant latency) is taken off. Times in microseconds.
double jitterP99Ms(const std::vector<double>& times, double startUs, double intervalMs) {
    std::vector<double> deviations;
    for (std::size_t n = 0; n < times.size(); ++n)
        deviations.push_back((times[n] - startUs) / 1000.0 - intervalMs * double(n + 1));
    const double latency = percentile(deviations, 0.5);
    for (double& deviation : deviations) deviation = std::abs(deviation - latency);
    return percentile(deviations, 0.99);
}

// The real port, noting when each beat was sent and the time it was scheduled for, so the beat
// thread's own timing can be told apart from the server's.
class TimedPort : public RtMidiOutputPort {
  public:
    explicit TimedPort(std::size_t room) : sendTimes(room), dueNs(room) {}
    void sendAt(const ShortMessage& message, std::int64_t due) override {
        const std::size_t n = sends.load();
        if (n < sendTimes.size()) {
            sendTimes[n] = microseconds(Clock::now());
            dueNs[n] = due;
        }
        sends.store(n + 1);
        RtMidiOutputPort::sendAt(message, due);
    }
    std::vector<double> sendTimes;
    std::vector<std::int64_t> dueNs;
    std::atomic<std::size_t> sends{0};
};

void metronome_jitter_p99_ms(benchmark::State& state) {
    constexpr std::size_t kBeats = 1000;
    JackServer server(QStringLiteral("metronome"), 256);
    if (const QString why = server.start(); !why.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("no JACK server: ") + why));
        return;
    }
    JackMidiReader soundModule(kBeats + 16);
    Backends backends;
    backends.settings = std::make_unique<MemorySettingsStore>();
    backends.prompts = std::make_unique<ScriptedPrompts>();
    backends.midiIn = std::make_unique<LoopbackMidiInput>();
    auto* port = new TimedPort(kBeats + 16);
    backends.midiOut.reset(port);
    if (!port->open(port->deviceNames().indexOf(soundModule.portName()))) {
        state.SkipWithError(qPrintable(port->errorText()));
        return;
    }
    Application program(std::move(backends));
    MainWindow& window = program.window();
    window.resize(1180, 720);
    window.show();
    Metronome* metronome = &program.subsystem<MetronomeSubsystem>().metronome();
    for (auto _ : state) {
        metronome->setTempo(250);
        const auto start = Clock::now();
        metronome->setRunning(true);
        const auto deadline =
            start + kBeats * std::chrono::milliseconds(240) + std::chrono::seconds(10);
        while (soundModule.count() < kBeats && Clock::now() < deadline) {
            for (int i = 0; i < 5; ++i) window.repaint();
            QCoreApplication::processEvents();
            const auto stall = Clock::now() + std::chrono::milliseconds(50);
            while (Clock::now() < stall) {
            }
        }
        metronome->setRunning(false);
        if (soundModule.count() < kBeats) {
            state.SkipWithError("beats went missing");
            return;
        }
        const std::vector<std::int64_t> frameTimes = soundModule.frameTimes();
        const std::vector<jack_time_t> arrivals = soundModule.arrivalTimes();
        std::vector<double> off, ahead;  // ms
        for (std::size_t n = 0; n < kBeats; ++n) {
            off.push_back(std::abs(double(frameTimes[n] - port->dueNs[n])) / 1e6);
            ahead.push_back(double(frameTimes[n]) / 1e6 - double(arrivals[n]) / 1e3);
        }
        state.counters["metronome_jitter_p99_ms"] = percentile(off, 0.99);
        state.counters["off_max"] = percentile(off, 1);
        state.counters["server_clock_ahead_max"] = percentile(ahead, 1);
        const std::vector<double> sent(port->sendTimes.begin(), port->sendTimes.begin() + kBeats);
        state.counters["send_jitter_p99"] = jitterP99Ms(sent, microseconds(start), 240);
    }
}
BENCHMARK(metronome_jitter_p99_ms)->Iterations(1)->Unit(benchmark::kMillisecond);

void midi_clock_jitter_p99_ms(benchmark::State& state) {
    constexpr std::size_t kClocks = 1200;
    JackServer server(QStringLiteral("clock"), 256);
    if (const QString why = server.start(); !why.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("no JACK server: ") + why));
        return;
    }
    JackMidiReader clockFollower(kClocks * 2);
    RtMidiOutputPort port;
    if (!port.open(port.deviceNames().indexOf(clockFollower.portName()))) {
        state.SkipWithError(qPrintable(port.errorText()));
        return;
    }
    Context context;
    MemorySettingsStore settings;
    ProgramEvents events;
    Metronome metronome(context, settings, port, events);
    metronome.setMidiClock(true);
    metronome.setTempo(250);
    for (auto _ : state) {
        metronome.setRunning(true);
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        const auto clocks = [&] {
            const std::vector<ShortMessage> got = clockFollower.received();
            return std::size_t(std::count(got.begin(), got.end(), ShortMessage{0xF8}));
        };
        while (clocks() < kClocks && Clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        metronome.setRunning(false);
        const std::vector<ShortMessage> got = clockFollower.received();
        const std::vector<jack_nframes_t> frames = clockFollower.frames();
        std::vector<double> distances;
        for (std::size_t n = 0, last = 0; n < got.size(); ++n) {
            if (!(got[n] == ShortMessage{0xF8})) continue;
            if (last != 0) distances.push_back(double(frames[n] - frames[last]));
            last = n;
        }
        if (distances.size() + 1 < kClocks) {
            state.SkipWithError("clocks went missing");
            return;
        }
        const double median = percentile(distances, 0.5);
        std::vector<double> jitter;
        for (double distance : distances) jitter.push_back(std::abs(distance - median) / 48.0);
        state.counters["midi_clock_jitter_p99_ms"] = percentile(jitter, 0.99);
        state.counters["clock_jitter_max"] = percentile(jitter, 1);
    }
}
BENCHMARK(midi_clock_jitter_p99_ms)->Iterations(1)->Unit(benchmark::kMillisecond);

void link_beat_offset_p99_ms(benchmark::State& state) {
    LinkPeerProcess peer;
    Context context;
    MemorySettingsStore settings;
    ProgramEvents events;
    LoopbackMidiOutput port({QStringLiteral("Drums")});
    port.open(0);
    AbletonLinkSession session;
    Metronome metronome(context, settings, port, events, nullptr, &session);
    metronome.setTempo(120);
    metronome.setLink(true);
    const auto met = Clock::now() + std::chrono::seconds(10);
    while (session.peers() < 1 && Clock::now() < met) QCoreApplication::processEvents();
    if (session.peers() < 1) {
        state.SkipWithError("the other Link peer did not join");
        return;
    }
    for (auto _ : state) {
        metronome.setRunning(true);
        const auto end = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < end) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        metronome.setRunning(false);
        QCoreApplication::processEvents();
        std::vector<std::int64_t> due;
        for (std::size_t n = 0; n < port.sent.size(); ++n)
            if (port.sent[n].status == 153) due.push_back(port.sentDue[n]);
        const std::vector<double> beats = peer.beatsAt(due);
        if (beats.size() < 100) {
            state.SkipWithError("beats went missing");
            return;
        }
        std::vector<double> offsets;
        const double msPerBeat = 60000.0 / session.tempo();
        for (double beat : beats) offsets.push_back(std::abs(beat - std::round(beat)) * msPerBeat);
        state.counters["link_beat_offset_p99_ms"] = percentile(offsets, 0.99);
        state.counters["link_beat_offset_max"] = percentile(offsets, 1);
    }
}
BENCHMARK(link_beat_offset_p99_ms)->Iterations(1)->Unit(benchmark::kMillisecond);

// How late the real beat thread plays its beats on this machine: 40 beats at 250 bpm.
std::vector<Clock::duration> realLateness() {
    constexpr std::size_t kRealBeats = 40;
    std::vector<Clock::time_point> played(kRealBeats + 8);
    std::atomic<std::size_t> count{0};
    BeatThread beats([&](Clock::time_point, bool) {
        const std::size_t n = count.load();
        if (n < played.size()) played[n] = Clock::now();
        count.store(n + 1);
    });
    const auto interval = std::chrono::milliseconds(240);
    const auto start = Clock::now();
    beats.start(interval);
    while (count.load() < kRealBeats) std::this_thread::sleep_for(interval);
    beats.stop();
    std::vector<Clock::duration> lateness;
    for (std::size_t n = 0; n < kRealBeats; ++n)
        lateness.push_back(played[n] - (start + int(n + 1) * interval));
    return lateness;
}

void metronome_drift_ms(benchmark::State& state) {
    constexpr int kBeats = 10 * 120;
    const auto interval = std::chrono::milliseconds(metronomeIntervalMs(120));
    const std::vector<Clock::duration> lateness = realLateness();
    std::mt19937 random(7);
    double driftMs = 0;
    for (auto _ : state) {
        const Clock::time_point start{};
        BeatSchedule schedule;
        schedule.start(start, interval);
        Clock::time_point now = start, played{};
        // As the beat thread does: sleep until the next beat, wake as late as the real thread
        // woke at some beat, play if due; now and then the thread loses its core for 50 ms.
        for (int beat = 0; beat < kBeats;) {
            now = std::max(now, schedule.nextBeat()) + lateness[random() % lateness.size()];
            if (random() % 50 == 0) now += std::chrono::milliseconds(50);
            if (schedule.due(now)) {
                played = now;
                ++beat;
            }
        }
        driftMs =
            std::chrono::duration<double, std::milli>(played - (start + kBeats * interval)).count();
        benchmark::DoNotOptimize(driftMs);
    }
    state.counters["metronome_drift_ms"] = driftMs;
}
BENCHMARK(metronome_drift_ms)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
