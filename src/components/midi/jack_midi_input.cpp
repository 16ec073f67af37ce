#include "components/midi/jack_midi_input.h"

#include "components/midi/rtmidi_client.h"

#include <jack/midiport.h>
#include <QCoreApplication>

#include <cerrno>

namespace oq {

namespace {

// What RtMidi's input left out for us too: system exclusive, time code, clock, active sensing.
bool Ignored(std::uint8_t status) {
    return status < 0x80 || status == 0xF0 || status == 0xF1 || status == 0xF8 || status == 0xFE;
}

}  // namespace

JackMidiInput::JackMidiInput(Deliver deliver, void* context)
    : deliver_(deliver), context_(context) {
    client_ = jack_client_open(kOwnInputClientName, JackNoStartServer, nullptr);
    if (client_ == nullptr) return;
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_on_shutdown(client_, &JackMidiInput::ServerGone, this);
    if (port_ == nullptr ||
        jack_set_process_callback(client_, &JackMidiInput::Process, this) != 0 ||
        jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
    }
}

JackMidiInput::~JackMidiInput() {
    // Returns once the process callback has stopped, so nothing is delivered afterwards.
    if (client_ != nullptr) jack_client_close(client_);
}

bool JackMidiInput::connected() const {
    return client_ != nullptr && !serverGone_.load(std::memory_order_acquire);
}

// The same list, in the same order, as RtMidi's JACK input gives, so a stored device number
// and the device fingerprint mean what they meant before.
QStringList JackMidiInput::deviceNames() const {
    QStringList names;
    if (!connected()) return names;
    const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    for (const char** port = ports; port != nullptr && *port != nullptr; ++port) {
        const QString name = QString::fromUtf8(*port);
        if (!IsOwnPort(name)) names.append(name);
    }
    jack_free(ports);
    return names;
}

QString JackMidiInput::open(int deviceIndex) {
    close();
    if (!connected()) return NoMidiSystemText();
    const QStringList names = deviceNames();
    if (deviceIndex < 0 || deviceIndex >= names.size()) {
        return QCoreApplication::translate("oq::JackMidi", "There is no MIDI device %1")
            .arg(deviceIndex);
    }
    const int result =
        jack_connect(client_, names[deviceIndex].toUtf8().constData(), jack_port_name(port_));
    if (result == 0 || result == EEXIST) return QString();
    return QCoreApplication::translate("oq::JackMidi", "Could not open ") + names[deviceIndex];
}

void JackMidiInput::close() {
    if (connected()) jack_port_disconnect(client_, port_);
}

int JackMidiInput::Process(jack_nframes_t frames, void* self) {
    auto& input = *static_cast<JackMidiInput*>(self);
    void* buffer = jack_port_get_buffer(input.port_, frames);
    jack_midi_event_t event;
    for (jack_nframes_t i = 0; jack_midi_event_get(&event, buffer, i) == 0; ++i) {
        if (event.size == 0 || Ignored(event.buffer[0])) continue;
        ShortMessage message;
        message.status = event.buffer[0];
        if (event.size > 1) message.data1 = event.buffer[1];
        if (event.size > 2) message.data2 = event.buffer[2];
        input.deliver_(message, input.context_);
    }
    return 0;
}

void JackMidiInput::ServerGone(void* self) {
    static_cast<JackMidiInput*>(self)->serverGone_.store(true, std::memory_order_release);
}

}  // namespace oq
