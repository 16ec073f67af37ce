/*
 * Opens two JACK clients under pid-qualified names: the listener logs every incoming MIDI event
 * and every frame of stereo input that is nonzero on both sides, each with its server frame, and
 * the player drains the queue that send() fills from the test thread into its output port. Ports
 * are all registered before either client is activated. The callbacks write into fixed-size logs
 * whose count each add publishes, and the test thread reads only up to that count.
 */
#include "support/jack_peer.h"

#include <QCoreApplication>

#include <jack/midiport.h>

#include <algorithm>
#include <string>

namespace {

std::string clientName(const char* role) {
    return "oq-test-" + std::string(role) + "-" +
           std::to_string(QCoreApplication::applicationPid());
}

// Null when no server runs; a failed registration leaves `port` null while the client is still
// returned.
jack_client_t* openClient(const char* role, const char* portName, unsigned long flags,
                          JackProcessCallback process, void* self, jack_port_t*& port) {
    jack_client_t* client = jack_client_open(clientName(role).c_str(), JackNoStartServer, nullptr);
    if (client == nullptr) return nullptr;
    port = jack_port_register(client, portName, JACK_DEFAULT_MIDI_TYPE, flags, 0);
    jack_set_process_callback(client, process, self);
    return client;
}

QStringList ports(jack_client_t* client, unsigned long flags) {
    QStringList names;
    if (client == nullptr) return names;
    // The array is null-terminated, or null itself when nothing matches, and the loop stops on
    // either.
    const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
    for (const char** port = ports; port != nullptr && *port != nullptr; ++port)
        names.append(QString::fromUtf8(*port));
    jack_free(ports);
    return names;
}

}  // namespace

JackPeer::JackPeer() {
    listener_ =
        openClient("listener", "from-program", JackPortIsInput, &listen, this, fromProgram_);
    for (std::size_t side = 0; listener_ && side < 2; ++side) {
        sound_[side] = jack_port_register(listener_, side == 0 ? "left" : "right",
                                          JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    }
    player_ = openClient("player", "to-program", JackPortIsOutput, &play, this, toProgram_);
    // Activating only now means no callback runs while a port is still being registered.
    for (jack_client_t* client : {listener_, player_}) {
        if (client != nullptr) jack_activate(client);
    }
}

JackPeer::~JackPeer() {
    // Closing deactivates first: no callback runs once these return.
    if (player_ != nullptr) jack_client_close(player_);
    if (listener_ != nullptr) jack_client_close(listener_);
}

QString JackPeer::listeningPort() const {
    // Built from the name rather than read from the port, so it is the same whether or not the
    // client opened.
    return QString::fromStdString(clientName("listener") + ":from-program");
}

QString JackPeer::soundDevice() const {
    return QString::fromStdString(clientName("listener"));
}

QString JackPeer::playingPort() const {
    return QString::fromStdString(clientName("player") + ":to-program");
}

void JackPeer::send(std::vector<unsigned char> bytes, jack_nframes_t offset, jack_nframes_t gap) {
    Bytes message;
    message.offset = offset;
    message.gap = gap;
    // Bytes past the third are dropped; this push from the test thread is the queue's only
    // producer.
    message.size = std::min<std::size_t>(bytes.size(), 3);
    std::copy_n(bytes.begin(), message.size, message.data.begin());
    outgoing_.push(message);
}

QStringList JackPeer::sources() {
    return ports(listener_, JackPortIsOutput);
}

QStringList JackPeer::destinations() {
    return ports(player_, JackPortIsInput);
}

int JackPeer::listen(jack_nframes_t frames, void* self) {
    auto& peer = *static_cast<JackPeer*>(self);
    // The frame at which this cycle began, so cycle + event.time is the event's server frame.
    const jack_nframes_t cycle = jack_last_frame_time(peer.listener_);
    void* buffer = jack_port_get_buffer(peer.fromProgram_, frames);
    jack_midi_event_t event;
    for (jack_nframes_t i = 0; jack_midi_event_get(&event, buffer, i) == 0; ++i) {
        if (event.size == 0) continue;
        const auto byte = [&](std::size_t n) {
            return std::uint8_t(n < event.size ? event.buffer[n] : 0);
        };
        peer.receivedFrames_.add(cycle + event.time);
        peer.received_.add({byte(0), byte(1), byte(2)});
    }
    // Without both audio ports only MIDI is logged.
    if (peer.sound_[0] == nullptr || peer.sound_[1] == nullptr) return 0;
    const auto* left = static_cast<const float*>(jack_port_get_buffer(peer.sound_[0], frames));
    const auto* right = static_cast<const float*>(jack_port_get_buffer(peer.sound_[1], frames));
    for (jack_nframes_t i = 0; i < frames; ++i) {
        if (left[i] != 0.0f && right[i] != 0.0f) peer.soundFrames_.add(cycle + i);
    }
    return 0;
}

int JackPeer::play(jack_nframes_t frames, void* self) {
    auto& peer = *static_cast<JackPeer*>(self);
    void* buffer = jack_port_get_buffer(peer.toProgram_, frames);
    jack_midi_clear_buffer(buffer);
    // Plays once the program's connection has reached the server's graph: a note sent right
    // after the program connected would otherwise go out in a cycle that reaches no one.
    if (jack_port_connected(peer.toProgram_) == 0) return 0;
    const jack_nframes_t cycle = jack_last_frame_time(peer.player_);
    Bytes message;
    // Offsets within one cycle may not fall: after a message at offset 100, one at 40 waits for
    // the next cycle. A message leaves the queue only after it is written, so any break keeps it
    // for a later cycle.
    for (jack_nframes_t next = 0; peer.outgoing_.front(message) && message.offset >= next;) {
        // With a gap of 3 and 256-frame periods, the message waits until this cycle starts at
        // least 768 frames after the cycle of the message sent before; the very first message sent
        // ignores the gap.
        if (message.gap > 0 && peer.sent_.count.load() > 0 &&
            cycle - peer.lastCycle_ < message.gap * frames)
            break;
        // Offsets beyond the period go on its last frame.
        const jack_nframes_t offset = std::min(message.offset, frames - 1);
        jack_midi_data_t* data = jack_midi_event_reserve(buffer, offset, message.size);
        // Null when the buffer has no room left for the message.
        if (data == nullptr) break;
        std::copy_n(message.data.begin(), message.size, data);
        peer.sent_.add(cycle + offset);
        peer.lastCycle_ = cycle;
        peer.outgoing_.pop();
        next = offset;
    }
    return 0;
}
