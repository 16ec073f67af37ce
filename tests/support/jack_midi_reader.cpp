#include "jack_midi_reader.h"

#include <jack/midiport.h>

#include <algorithm>
#include <string>

#include <unistd.h>

JackMidiReader::JackMidiReader(std::size_t room) : messages_(room) {
    static std::atomic<int> readers{0};
    const std::string name =
        "oq-test-reader-" + std::to_string(getpid()) + "-" + std::to_string(readers++);
    client_ = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
    if (client_ == nullptr) return;
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (port_ == nullptr || jack_set_process_callback(client_, &Process, this) != 0 ||
        jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
    }
}

JackMidiReader::~JackMidiReader() {
    if (client_ != nullptr) jack_client_close(client_);
}

QString JackMidiReader::portName() const {
    return running() ? QString::fromUtf8(jack_port_name(port_)) : QString();
}

std::vector<ShortMessage> JackMidiReader::received() const {
    const std::size_t kept = std::min(count(), messages_.size());
    return {messages_.begin(), messages_.begin() + static_cast<std::ptrdiff_t>(kept)};
}

int JackMidiReader::Process(jack_nframes_t frames, void* self) {
    auto& reader = *static_cast<JackMidiReader*>(self);
    void* buffer = jack_port_get_buffer(reader.port_, frames);
    std::size_t count = reader.count_.load(std::memory_order_relaxed);
    const jack_nframes_t events = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < events; ++i, ++count) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0 || count >= reader.messages_.size())
            continue;
        ShortMessage& message = reader.messages_[count];
        message = {event.buffer[0], event.size > 1 ? event.buffer[1] : std::uint8_t(0),
                   event.size > 2 ? event.buffer[2] : std::uint8_t(0)};
    }
    reader.count_.store(count, std::memory_order_release);
    return 0;
}
