/*
 * Links one MIDI port of the shared JACK client to another program's port. deviceNames() lists the
 * ports on the other side, not counting the program's own. open() picks one by index from that
 * list, connects it, and remembers its name. close() disconnects by the remembered name, and both
 * the destructor and the next open() call it, so at most one connection is held.
 */
#include "components/midi/jack_midi_connection.h"

#include "components/jack/jack_client.h"
#include "components/midi/rtmidi_client.h"

#include <QCoreApplication>

#include <cerrno>

namespace oq {

JackMidiConnection::JackMidiConnection(bool input) : input_(input), client_(JackClient::shared()) {}

JackMidiConnection::~JackMidiConnection() {
    close();
}

bool JackMidiConnection::connected() const {
    return client_ && client_->alive();
}

QStringList JackMidiConnection::deviceNames() const {
    QStringList names;
    if (!connected()) return names;
    // An input port takes data from other programs' outputs, so JackPortIsOutput is asked for when
    // input_, else JackPortIsInput.
    const char** ports = jack_get_ports(client_->handle(), nullptr, JACK_DEFAULT_MIDI_TYPE,
                                        input_ ? JackPortIsOutput : JackPortIsInput);
    for (const char** port = ports; port != nullptr && *port != nullptr; ++port) {
        const QString name = QString::fromUtf8(*port);
        if (!isOwnPort(name)) names.append(name);
    }
    jack_free(ports);
    return names;
}

QString JackMidiConnection::open(int deviceIndex) {
    // The previous connection goes before a new one is made.
    close();
    if (!connected()) return noMidiSystemText();
    const QStringList names = deviceNames();
    if (deviceIndex < 0 || deviceIndex >= names.size()) {
        return QCoreApplication::translate("oq::JackMidi", "There is no MIDI device %1")
            .arg(deviceIndex);
    }
    const QByteArray device = names[deviceIndex].toUtf8();
    const char* ours = jack_port_name(input_ ? client_->midiIn() : client_->midiOut());
    // jack_connect takes source then destination, so the device comes first for input and our port
    // first for output.
    const int result = input_ ? jack_connect(client_->handle(), device.constData(), ours)
                              : jack_connect(client_->handle(), ours, device.constData());
    // EEXIST means the ports were already connected, which is treated as success.
    if (result != 0 && result != EEXIST) {
        return QCoreApplication::translate("oq::JackMidi", "Could not open ") + names[deviceIndex];
    }
    device_ = names[deviceIndex];
    return QString();
}

void JackMidiConnection::close() {
    if (device_.isEmpty()) return;
    const QByteArray device = device_.toUtf8();
    // Cleared before the connection check, so a dead server still leaves this closed.
    device_.clear();
    if (!connected()) return;
    const char* ours = jack_port_name(input_ ? client_->midiIn() : client_->midiOut());
    if (input_) {
        jack_disconnect(client_->handle(), device.constData(), ours);
    } else {
        jack_disconnect(client_->handle(), ours, device.constData());
    }
}

}  // namespace oq
