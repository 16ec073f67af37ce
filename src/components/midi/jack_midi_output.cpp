#include "components/midi/jack_midi_output.h"

#include "components/midi/midi_out_queue.h"
#include "components/midi/rtmidi_client.h"

#include <jack/midiport.h>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>

namespace oq {

JackMidiOutput::JackMidiOutput(MidiOutQueue& queue) : queue_(queue) {
    client_ = jack_client_open(kOwnOutputClientName, JackNoStartServer, nullptr);
    if (client_ == nullptr) return;
    // One port for the client's whole life, so the process callback never meets a port that is
    // going away; opening and closing only connect and disconnect it.
    port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_on_shutdown(client_, &JackMidiOutput::ServerGone, this);
    if (port_ == nullptr ||
        jack_set_process_callback(client_, &JackMidiOutput::Process, this) != 0 ||
        jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
    }
}

JackMidiOutput::~JackMidiOutput() {
    // Returns once the process callback has stopped, so the queue has no taker left.
    if (client_ != nullptr) jack_client_close(client_);
}

bool JackMidiOutput::connected() const {
    return client_ != nullptr && !serverGone_.load(std::memory_order_acquire);
}

// The same list, in the same order, as RtMidi's JACK output gives, so a stored device number
// and the device fingerprint mean what they meant before.
QStringList JackMidiOutput::deviceNames() {
    QStringList names;
    if (!connected()) return names;
    const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
    for (const char** port = ports; port != nullptr && *port != nullptr; ++port) {
        const QString name = QString::fromUtf8(*port);
        if (!IsOwnPort(name)) names.append(name);
    }
    jack_free(ports);
    return names;
}

QString JackMidiOutput::open(int deviceIndex) {
    close();
    if (!connected()) return NoMidiSystemText();
    const QStringList names = deviceNames();
    if (deviceIndex < 0 || deviceIndex >= names.size()) {
        return QCoreApplication::translate("oq::JackMidi", "There is no MIDI device %1")
            .arg(deviceIndex);
    }
    const int result =
        jack_connect(client_, jack_port_name(port_), names[deviceIndex].toUtf8().constData());
    if (result == 0) {
        // The connection reaches the server's graph a cycle or so after jack_connect returns;
        // until then the queue waits, at most a second, so the first messages are not lost.
        holdCycles_.store(
            static_cast<int>(jack_get_sample_rate(client_) /
                             std::max<jack_nframes_t>(1, jack_get_buffer_size(client_))),
            std::memory_order_relaxed);
    }
    if (result == 0 || result == EEXIST) return QString();
    return QCoreApplication::translate("oq::JackMidi", "Could not open ") + names[deviceIndex];
}

// Whatever is still queued goes out through the port, to wherever it is connected next.
void JackMidiOutput::close() {
    holdCycles_.store(0, std::memory_order_relaxed);
    if (connected()) jack_port_disconnect(client_, port_);
}

int JackMidiOutput::Process(jack_nframes_t frames, void* self) {
    auto& output = *static_cast<JackMidiOutput*>(self);
    void* buffer = jack_port_get_buffer(output.port_, frames);
    jack_midi_clear_buffer(buffer);
    if (int hold = output.holdCycles_.load(std::memory_order_relaxed); hold > 0) {
        const bool live = jack_port_connected(output.port_) > 0;
        output.holdCycles_.compare_exchange_strong(hold, live ? 0 : hold - 1,
                                                   std::memory_order_relaxed);
        if (!live) return 0;
    }
    ShortMessage message;
    while (output.queue_.front(message)) {
        // Only messages with a wire length are queued.
        const auto length = static_cast<std::size_t>(WireLength(message));
        if (jack_midi_max_event_size(buffer) < length) break;
        jack_midi_data_t* data = jack_midi_event_reserve(buffer, 0, length);
        if (data == nullptr) break;  // the buffer is full: the rest waits for the next cycle
        const jack_midi_data_t bytes[3] = {message.status, message.data1, message.data2};
        for (std::size_t i = 0; i < length; ++i) data[i] = bytes[i];
        output.queue_.pop();
    }
    return 0;
}

void JackMidiOutput::ServerGone(void* self) {
    static_cast<JackMidiOutput*>(self)->serverGone_.store(true, std::memory_order_release);
}

}  // namespace oq
