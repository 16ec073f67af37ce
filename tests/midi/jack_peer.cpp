/*
 * Opens two JACK clients named after the process id: one has a MIDI input port whose Listen
 * callback records events into a fixed array, and the other has a MIDI output port whose Play
 * callback drains a single-producer queue. The test thread calls send to push messages and
 * received to read them, while the callbacks run on the JACK thread. Listen publishes its count
 * with a release store, so received copies only entries that are already written.
 */
#include "jack_peer.h"

#include <QCoreApplication>

#include <jack/midiport.h>

#include <algorithm>
#include <string>

namespace {

std::string ClientName(const char* role) {
    return "oq-test-" + std::string(role) + "-" +
           std::to_string(QCoreApplication::applicationPid());
}

jack_client_t* OpenClient(const char* role, const char* portName, unsigned long flags,
                          JackProcessCallback process, void* self, jack_port_t*& port) {
    // With JackNoStartServer the open fails instead of launching a server; a null client then
    // leaves its port null and the destructor skips it.
    jack_client_t* client = jack_client_open(ClientName(role).c_str(), JackNoStartServer, nullptr);
    if (client == nullptr) return nullptr;
    port = jack_port_register(client, portName, JACK_DEFAULT_MIDI_TYPE, flags, 0);
    jack_set_process_callback(client, process, self);
    // The process callback is set before activation, as JACK requires.
    jack_activate(client);
    return client;
}

QStringList Ports(jack_client_t* client, unsigned long flags) {
    QStringList names;
    if (client == nullptr) return names;
    // The flags pick the direction: JackPortIsOutput lists the ports the listener could connect
    // from.
    const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
    for (const char** port = ports; port != nullptr && *port != nullptr; ++port)
        names.append(QString::fromUtf8(*port));
    jack_free(ports);
    return names;
}

}  // namespace

JackPeer::JackPeer() {
    listener_ =
        OpenClient("listener", "from-program", JackPortIsInput, &Listen, this, fromProgram_);
    player_ = OpenClient("player", "to-program", JackPortIsOutput, &Play, this, toProgram_);
}

JackPeer::~JackPeer() {
    // Closing deactivates first: no callback runs once these return.
    if (player_ != nullptr) jack_client_close(player_);
    if (listener_ != nullptr) jack_client_close(listener_);
}

QString JackPeer::listeningPort() const {
    return QString::fromStdString(ClientName("listener") + ":from-program");
}

QString JackPeer::playingPort() const {
    return QString::fromStdString(ClientName("player") + ":to-program");
}

void JackPeer::send(std::vector<unsigned char> bytes) {
    Bytes message;
    // Longer messages are cut to three bytes; an empty vector queues a zero-size event.
    message.size = std::min<std::size_t>(bytes.size(), 3);
    std::copy_n(bytes.begin(), message.size, message.data.begin());
    outgoing_.push(message);
}

std::vector<ShortMessage> JackPeer::received() const {
    // The load pairs with the release store in Listen, so every counted entry is fully written.
    const std::size_t count = std::min(receivedCount_.load(), received_.size());
    return {received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(count)};
}

QStringList JackPeer::sources() {
    return Ports(listener_, JackPortIsOutput);
}

QStringList JackPeer::destinations() {
    return Ports(player_, JackPortIsInput);
}

int JackPeer::Listen(jack_nframes_t frames, void* self) {
    auto& peer = *static_cast<JackPeer*>(self);
    void* buffer = jack_port_get_buffer(peer.fromProgram_, frames);
    std::size_t count = peer.receivedCount_.load(std::memory_order_relaxed);
    jack_midi_event_t event;
    for (jack_nframes_t i = 0; jack_midi_event_get(&event, buffer, i) == 0; ++i) {
        // Past 65536 stored messages, later events are skipped, but the loop still reads every
        // event in the buffer.
        if (event.size == 0 || count >= peer.received_.size()) continue;
        const auto byte = [&](std::size_t n) {
            // Short events are padded with zeros, so a two-byte {192, 5} is stored as {192, 5, 0}.
            return std::uint8_t(n < event.size ? event.buffer[n] : 0);
        };
        peer.received_[count++] = {byte(0), byte(1), byte(2)};
    }
    peer.receivedCount_.store(count, std::memory_order_release);
    return 0;
}

int JackPeer::Play(jack_nframes_t frames, void* self) {
    auto& peer = *static_cast<JackPeer*>(self);
    void* buffer = jack_port_get_buffer(peer.toProgram_, frames);
    // The buffer is cleared every cycle so that no event from an earlier cycle plays again.
    jack_midi_clear_buffer(buffer);
    // Plays once the program's connection has reached the server's graph: a note sent right
    // after the program connected would otherwise go out in a cycle that reaches no one.
    if (jack_port_connected(peer.toProgram_) == 0) return 0;
    Bytes message;
    while (peer.outgoing_.front(message)) {
        jack_midi_data_t* data = jack_midi_event_reserve(buffer, 0, message.size);
        // A full buffer returns null; the message is popped only after it is copied, so it waits
        // for the next cycle.
        if (data == nullptr) break;
        std::copy_n(message.data.begin(), message.size, data);
        peer.outgoing_.pop();
    }
    return 0;
}
