/*
 * Runs a JACK client whose process callback copies each MIDI event on its input port into vectors
 * sized once in the constructor, together with three clocks for when it came. The callback is the
 * only writer; it publishes its count with a release store that the header's acquire loads pair
 * with, so the entries below the count are complete when a test reads them. Failure to open,
 * register or activate leaves port_ null.
 */
#include "jack_midi_reader.h"

#include "components/jack/jack_cycle.h"

#include <jack/midiport.h>

#include <chrono>
#include <string>

#include <unistd.h>

JackMidiReader::JackMidiReader(std::size_t room)
    : messages_(room), times_(room), frameTimes_(room), frames_(room) {
    // The static counter keeps each reader's client name apart within the process, and the pid
    // keeps it apart from other test processes.
    static std::atomic<int> readers{0};
    const std::string name =
        "oq-test-reader-" + std::to_string(getpid()) + "-" + std::to_string(readers++);
    // With JackNoStartServer the open fails instead of launching a server, leaving client_ null.
    client_ = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
    if (client_ == nullptr) return;
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    // Any failure here leaves port_ null, so portName() gives an empty string, while an opened
    // client_ is still closed by the destructor.
    if (port_ == nullptr || jack_set_process_callback(client_, &process, this) != 0 ||
        jack_activate(client_) != 0)
        port_ = nullptr;
}

JackMidiReader::~JackMidiReader() {
    if (client_ != nullptr) jack_client_close(client_);
}

QString JackMidiReader::portName() const {
    return port_ ? QString::fromUtf8(jack_port_name(port_)) : QString();
}

int JackMidiReader::process(jack_nframes_t frames, void* self) {
    auto& reader = *static_cast<JackMidiReader*>(self);
    void* buffer = jack_port_get_buffer(reader.port_, frames);
    // Only this callback stores count_, so a relaxed load of its own last value is enough.
    std::size_t count = reader.count_.load(std::memory_order_relaxed);
    // jack_get_time() counts on CLOCK_MONOTONIC_RAW, which runs apart from steady_clock.
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    const jack_nframes_t rate = jack_get_sample_rate(reader.client_);
    const oq::JackCycle cycle = oq::steadyCycleTimes(reader.client_, frames);
    jack_midi_event_t event;
    for (jack_nframes_t i = 0; jack_midi_event_get(&event, buffer, i) == 0; ++i, ++count) {
        // Past the room, or for an empty event, nothing is stored, yet the loop's ++count still
        // runs, so count() can exceed what received() returns.
        if (count >= reader.messages_.size() || event.size == 0) continue;
        // Missing bytes read as 0: a two-byte program change becomes {status, program, 0}.
        const auto byte = [&](std::size_t n) {
            return std::uint8_t(n < event.size ? event.buffer[n] : 0);
        };
        reader.messages_[count] = {byte(0), byte(1), byte(2)};
        // event.time is the frame offset within the cycle: at 48000 Hz an offset of 480 adds 10000
        // µs to the steady-clock time taken as the callback ran.
        reader.times_[count] = jack_time_t(now) + jack_time_t(event.time) * 1000000 / rate;
        reader.frameTimes_[count] = cycle.frameNs(event.time);
        reader.frames_[count] = jack_last_frame_time(reader.client_) + event.time;
    }
    // The entries written above become visible before the new count does.
    reader.count_.store(count, std::memory_order_release);
    reader.cycleNs_.store(cycle.startNs, std::memory_order_release);
    return 0;
}
