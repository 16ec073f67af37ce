#pragma once

#include "components/midi/midi_port.h"
#include "components/midi/midi_system.h"

#include <QList>
#include <QString>

#include <memory>
#include <string>

class RtMidi;
class RtMidiIn;
class RtMidiOut;

namespace oq {

// The client names the program's two ports go by on the ALSA sequencer. With JACK both are ports
// of the program's one client (JackClient::kName).
inline constexpr char kOwnInputClientName[] = "Orvelle Quindara MIDI In";
inline constexpr char kOwnOutputClientName[] = "Orvelle Quindara MIDI Out";

// An RtMidi client on the MIDI system: Automatic takes a running JACK server, else the ALSA
// sequencer. nullptr when the system is not there. Never starts a server and never throws.
// Made for RtMidiIn and RtMidiOut.
template <class Client>
std::unique_ptr<Client> makeRtMidiClient(MidiSystem system, const std::string& clientName);

// A port of another program, with the number RtMidi gives it right now.
struct ForeignPort {
    unsigned int number = 0;
    QString name;
};

// The ports RtMidi lists, less the program's own: with JACK our MIDI Out port is itself an input
// device to everyone else, and the lists must not change when our ports open or close. Another
// copy of the program counts as our own too.
QList<ForeignPort> foreignPorts(RtMidi& midi);
bool isOwnPort(const QString& portName);

// Makes RtMidi report its errors into the text instead of printing them and throwing.
void keepErrorsIn(RtMidi& midi, std::string& lastError);

// Connects our port ownPortName to the device at deviceIndex of foreignPorts(midi), looked up
// afresh so the index means the same device the user picked. "" on success, else the reason.
QString openForeignPort(RtMidi& midi, int deviceIndex, const std::string& ownPortName,
                        std::string& lastError);
void closeQuietly(RtMidi* midi);

QString noMidiSystemText();

// How many bytes the message takes on the wire; 0 when it is not a short message that can be
// sent (no status byte, a data byte with the top bit set, or the start of system exclusive).
int wireLength(const ShortMessage& message);

}  // namespace oq
