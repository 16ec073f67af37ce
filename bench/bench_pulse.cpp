// Sound through the PulseAudio server bench/run starts (null sink "oq_null_sink" and its monitor):
// the latency the server reports for our stream and for RtAudio's at a 256-frame period, how
// soon a triggered pad reaches the sink, and the underruns of a minute of sixteen looped pads;
// the last two again through the pulse server of the PipeWire session it starts beside it (null
// sink "auto_null").
#include "base/pads.h"
#include "components/audio/audio_engine.h"
#include "components/audio/devices/pulse_context.h"
#include "components/audio/devices/pulse_input_device.h"
#include "components/audio/devices/pulse_output_device.h"
#include "components/audio/devices/rtaudio_output_device.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "components/servers/pulse_probe.h"
#include "components/settings/memory_settings_store.h"
#include "engine/input_dispatcher.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "support/wave_files.h"
#include "wait_until.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pulse/pulseaudio.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

using namespace oq;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPeriod = 256;

double nowMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Buffer plus sink latency of this process's playback stream, as the server lists it: the same
// yardstick for a stream of ours and for RtAudio's, whose figure RtAudio does not pass on.
double sinkInputLatencyMs() {
    PulseContext pulse;
    if (!pulse.connect("oq-bench-introspect")) return -1;
    struct Found {
        pa_threaded_mainloop* loop;
        double ms = -1;
        bool done = false;
    } found{pulse.loop()};
    PulseContext::Lock lock(pulse);
    const auto collect = [](pa_context*, const pa_sink_input_info* info, int last, void* user) {
        auto& state = *static_cast<Found*>(user);
        if (last != 0 || info == nullptr) {
            state.done = true;
            pa_threaded_mainloop_signal(state.loop, 0);
            return;
        }
        const char* pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
        if (pid != nullptr && std::atoi(pid) == ::getpid()) {
            state.ms = static_cast<double>(info->buffer_usec + info->sink_usec) / 1000.0;
        }
    };
    pa_operation* operation = pa_context_get_sink_input_info_list(pulse.context(), collect, &found);
    if (operation == nullptr) return -1;
    pulse.waitFor([&] { return found.done; });
    pa_operation_unref(operation);
    return found.ms;
}

struct Silence : AudioRenderer {
    std::atomic<long> rendered{0};
    void render(float* stereo, int frames) noexcept override {
        std::fill(stereo, stereo + 2 * frames, 0.0f);
        rendered += frames;
    }
};

// The median of `samples` readings of `figure`, 100 ms apart, once `device` plays.
double settled(AudioOutputDevice& device, Silence& silence, const std::function<double()>& figure,
               int samples) {
    if (!device.start(silence)) return -1;
    waitUntil([&] { return silence.rendered > device.format().sampleRate / 2; }, 5000);
    std::vector<double> values;
    for (int i = 0; i < samples; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        values.push_back(figure());
    }
    device.stop();
    return median(values);
}

// Writes `frames` mono float frames at 44.1 kHz, each `sample(frame)`.
QString writeWave(const QString& path, long frames, const std::function<float(long)>& sample) {
    writeTestWave(path, 44100, 1, frames, [&](long frame, int) { return sample(frame); });
    return path;
}

void choosePulse(MemorySettingsStore& settings) {
    settings.setValue("Audio", "Api", "PulseAudio");
    settings.setValue("Audio", "PeriodFrames", QString::number(kPeriod));
}

// The time the monitor's first loud sample was played at the sink: when it was read, less the
// latency the monitor reports for it (negative while the sink has yet to play what it shows).
struct FirstSound : AudioCaptureSink {
    PulseInputDevice* device = nullptr;
    std::atomic<bool> armed{false};
    std::atomic<double> playedAtMs{-1};
    void capture(const float* samples, int frames, int channels) noexcept override {
        if (!armed) return;
        for (int f = 0; f < frames; ++f) {
            if (std::abs(samples[f * channels]) < 0.01f) continue;
            playedAtMs =
                nowMs() - device->reportedLatencyMs() + 1000.0 * f / device->format().sampleRate;
            armed = false;
            return;
        }
    }
};

}  // namespace

static void pulse_stream_latency(benchmark::State& state) {
    if (!pulseServerAnswers()) return state.SkipWithError("no PulseAudio server");
    for (auto _ : state) {
        Silence ours;
        PulseOutputDevice device(QString(), kPeriod);
        state.counters["pulse_latency_ms"] = settled(
            device, ours, [&] { return device.reportedLatencyMs(); }, 20);
        Silence again;
        PulseOutputDevice second(QString(), kPeriod);
        state.counters["pulse_sink_input_latency_ms"] =
            settled(second, again, sinkInputLatencyMs, 10);
        Silence theirs;
        RtAudioOutputDevice rtaudio(AudioApi::Pulse, QString(), kPeriod);
        state.counters["rtaudio_pulse_latency_ms"] =
            settled(rtaudio, theirs, sinkInputLatencyMs, 10);
    }
}
BENCHMARK(pulse_stream_latency)->Iterations(1)->Unit(benchmark::kMillisecond);

// Points our streams at the PipeWire session's pulse server while it lives; false without one.
class PipeWireServer {
  public:
    PipeWireServer() : saved_(qgetenv("PULSE_SERVER")) {
        qputenv("PULSE_SERVER", qgetenv("OQ_PIPEWIRE_PULSE_SERVER"));
    }
    ~PipeWireServer() { qputenv("PULSE_SERVER", saved_); }
    explicit operator bool() const { return qEnvironmentVariableIsSet("OQ_PIPEWIRE_AVAILABLE"); }

  private:
    QByteArray saved_;
};

// From ProcessInputData to the pad's first sample played at the null sink, over 30 triggers.
static void triggerToSink(benchmark::State& state, const QString& monitorName,
                          const std::string& figure) {
    if (!pulseServerAnswers()) return state.SkipWithError("no PulseAudio server");
    QTemporaryDir dir;
    const QString hit = writeWave(dir.filePath("hit.wav"), 4410, [](long) { return 0.5f; });
    MemorySettingsStore settings;
    choosePulse(settings);
    AudioEngine engine(settings);
    if (!engine.start()) return state.SkipWithError("the PulseAudio output did not start");
    Context context;
    ScriptedPrompts prompts;
    LoopbackMidiOutput midiOut;
    ProgramEvents events;
    InputDispatcher dispatcher(context, events, engine, midiOut, prompts);
    NoteSlot& slot = context.NoteSlots.edit(60);
    slot.NoteFunction = SlotFunction::Wave;  // a pad that plays its file once
    slot.WaveFileName = hit;
    slot.WaveAssigned = true;
    FirstSound monitor;
    PulseInputDevice input(monitorName, 1, kPeriod);
    monitor.device = &input;
    if (!input.start(monitor)) return state.SkipWithError("the monitor did not open");
    std::vector<double> delays;
    for (auto _ : state) {
        for (int trigger = 0; trigger <= 30; ++trigger) {
            dispatcher.AllWaveSoundsOff();
            waitUntil([] { return false; }, 150);  // the monitor falls silent
            monitor.playedAtMs = -1;
            monitor.armed = true;
            const double triggeredAt = nowMs();
            dispatcher.ProcessInputData(144, 60, 100);
            if (!waitUntil([&] { return monitor.playedAtMs >= 0; }, 3000)) {
                return state.SkipWithError("the pad never reached the sink's monitor");
            }
            // The first trigger decodes the file; it is not counted.
            if (trigger > 0) delays.push_back(monitor.playedAtMs - triggeredAt);
        }
    }
    state.counters[figure + "_ms"] = median(delays);
    state.counters[figure + "_max_ms"] = *std::max_element(delays.begin(), delays.end());
}
static void pulse_trigger_to_sink(benchmark::State& state) {
    triggerToSink(state, QStringLiteral("oq_null_sink.monitor"), "pulse_trigger_to_sink");
}
BENCHMARK(pulse_trigger_to_sink)->Iterations(1)->Unit(benchmark::kMillisecond);
static void pipewire_trigger_to_sink(benchmark::State& state) {
    const PipeWireServer pipewire;
    if (!pipewire) return state.SkipWithError("no PipeWire session");
    triggerToSink(state, QStringLiteral("auto_null.monitor"), "pipewire_trigger_to_sink");
}
BENCHMARK(pipewire_trigger_to_sink)->Iterations(1)->Unit(benchmark::kMillisecond);

// Sixteen pads looping for a minute at a 256-frame period: the underruns the server counted.
static void underruns(benchmark::State& state, const std::string& figure) {
    if (!pulseServerAnswers()) return state.SkipWithError("no PulseAudio server");
    QTemporaryDir dir;
    MemorySettingsStore settings;
    choosePulse(settings);
    AudioEngine engine(settings);
    if (!engine.start()) return state.SkipWithError("the PulseAudio output did not start");
    for (int pad = kFirstPad; pad <= kLastPad; ++pad) {
        const double hertz = 100.0 + 37.0 * (pad - kFirstPad);
        MixerWaveChannel& channel = engine.channels().channel(pad);
        channel.setFileName(
            writeWave(dir.filePath(QStringLiteral("%1.wav").arg(pad)), 44100, [&](long f) {
                return static_cast<float>(0.05 * std::sin(2 * M_PI * hertz * f / 44100));
            }));
        channel.setLooping(true);
        channel.start();
    }
    for (auto _ : state) waitUntil([] { return false; }, 60000);
    state.counters[figure] = engine.outputDevice()->underrunCount();
}
static void pulse_underruns_60s(benchmark::State& state) {
    underruns(state, "pulse_underruns_60s");
}
BENCHMARK(pulse_underruns_60s)->Iterations(1)->Unit(benchmark::kSecond);
static void pipewire_underruns_60s(benchmark::State& state) {
    const PipeWireServer pipewire;
    if (!pipewire) return state.SkipWithError("no PipeWire session");
    underruns(state, "pipewire_underruns_60s");
}
BENCHMARK(pipewire_underruns_60s)->Iterations(1)->Unit(benchmark::kSecond);
