/*
 * Helpers shared by the RtMidi-based In and Out ports: making a client on the chosen system,
 * listing other programs' ports without the program's own, opening one by its place in that
 * filtered list, and sizing short messages. Failures become texts or nullptr rather than
 * exceptions; keepErrorsIn must be set on a client before openForeignPort so callback errors reach
 * lastError.
 */
#include "components/midi/rtmidi_client.h"

#include "components/jack/jack_client.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <rtmidi/RtMidi.h>

namespace oq {

namespace {

template <class Client>
std::unique_ptr<Client> makeOn(MidiSystem system, const std::string& clientName) {
    // Checked first so RtMidi is never asked for an absent system; a constructor that still throws
    // gives nullptr.
    if (!midiSystemPresent(system)) return nullptr;
    const RtMidi::Api api = system == MidiSystem::Jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
    try {
        return std::make_unique<Client>(api, clientName);
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

}  // namespace

template <class Client>
std::unique_ptr<Client> makeRtMidiClient(MidiSystem system, const std::string& clientName) {
    if (system != MidiSystem::Automatic) return makeOn<Client>(system, clientName);
    // A JACK server that refuses a client leaves the ALSA sequencer to try.
    if (auto client = makeOn<Client>(MidiSystem::Jack, clientName)) return client;
    return makeOn<Client>(MidiSystem::Alsa, clientName);
}

// The template is defined only here, so these two instantiations are the client types callers can
// use.
template std::unique_ptr<RtMidiIn> makeRtMidiClient(MidiSystem, const std::string&);
template std::unique_ptr<RtMidiOut> makeRtMidiClient(MidiSystem, const std::string&);

QList<ForeignPort> foreignPorts(RtMidi& midi) {
    QList<ForeignPort> ports;
    try {
        const unsigned int count = midi.getPortCount();
        for (unsigned int number = 0; number < count; ++number) {
            const QString name = QString::fromStdString(midi.getPortName(number));
            // The number kept is RtMidi's, not the list position: with port 0 our own and port 1
            // "Synth:0", position 0 holds {1, "Synth:0"}. A throw partway returns the ports found
            // before it.
            if (!name.isEmpty() && !isOwnPort(name)) ports.append({number, name});
        }
    } catch (const RtMidiError&) {
        // A system that fails to list its ports offers none.
    }
    return ports;
}

// Both systems name a port "client:port..."; JACK appends "-NN" to a client name already taken,
// as when a second copy of the program runs.
bool isOwnPort(const QString& portName) {
    static const QRegularExpression ownClient(
        QStringLiteral("^(%1|%2|%3)(-\\d+)?:")
            .arg(QRegularExpression::escape(QLatin1String(kOwnInputClientName)),
                 QRegularExpression::escape(QLatin1String(kOwnOutputClientName)),
                 QRegularExpression::escape(QLatin1String(JackClient::kName))));
    return ownClient.match(portName).hasMatch();
}

void keepErrorsIn(RtMidi& midi, std::string& lastError) {
    // RtMidi keeps the pointer to lastError, so the string must outlive the client; each error
    // overwrites the one before.
    midi.setErrorCallback([](RtMidiError::Type, const std::string& text,
                             void* sink) { *static_cast<std::string*>(sink) = text; },
                          &lastError);
}

QString openForeignPort(RtMidi& midi, int deviceIndex, const std::string& ownPortName,
                        std::string& lastError) {
    const QList<ForeignPort> ports = foreignPorts(midi);
    if (deviceIndex < 0 || deviceIndex >= ports.size()) {
        return QCoreApplication::translate("oq::RtMidiClient", "There is no MIDI device %1")
            .arg(deviceIndex);
    }
    // Cleared so an earlier open's error is not reported for this one; success is judged by
    // isPortOpen, since RtMidi may report a failure through the callback without throwing.
    lastError.clear();
    try {
        midi.openPort(ports[deviceIndex].number, ownPortName);
    } catch (const RtMidiError& error) {
        lastError = error.getMessage();
    }
    if (midi.isPortOpen()) return QString();
    if (lastError.empty())
        return QCoreApplication::translate("oq::RtMidiClient", "Could not open ") +
               ports[deviceIndex].name;
    return QString::fromStdString(lastError);
}

void closeQuietly(RtMidi* midi) {
    if (midi == nullptr) return;
    try {
        if (midi->isPortOpen()) midi->closePort();
    } catch (const RtMidiError&) {
        // Closed as far as we are concerned.
    }
}

QString noMidiSystemText() {
    return QCoreApplication::translate(
        "oq::RtMidiClient", "No MIDI system (ALSA sequencer or JACK server) is available");
}

int wireLength(const ShortMessage& message) {
    const int status = message.status;
    int length = 0;
    // Examples: 0x90 note-on gives 3, 0xC0 program change 2, 0xF6 and 0xF8 give 1; 0xF0, 0xF4,
    // 0xF5, 0xF7 and anything below 0x80 stay 0.
    if (status >= 0xC0 && status <= 0xDF) {
        length = 2;  // program change and channel pressure carry one data byte
    } else if (status >= 0x80 && status <= 0xEF) {
        length = 3;
    } else if (status == 0xF1 || status == 0xF3) {
        length = 2;
    } else if (status == 0xF2) {
        length = 3;
    } else if (status == 0xF6 || status >= 0xF8) {
        length = 1;
    }
    // A data byte above 127 would read as a status byte, so 0x90 with data2 0x80 gives 0.
    if (length >= 2 && message.data1 > 127) return 0;
    if (length == 3 && message.data2 > 127) return 0;
    return length;
}

}  // namespace oq
