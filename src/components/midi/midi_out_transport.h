#pragma once

#include <QString>
#include <QStringList>

namespace oq {

// What carries MIDI Out's queued messages to a device: the queue's only taker while it exists,
// connected to one device at a time. Used from the user-interface thread.
class MidiOutTransport {
  public:
    virtual ~MidiOutTransport() = default;

    // False while it has no client on its MIDI system (none runs, or the server went away).
    virtual bool connected() const = 0;
    // The devices, numbered as the MIDI Out port numbers them; the program's own are left out.
    virtual QStringList deviceNames() = 0;
    // "" once messages go to the device, else why they cannot.
    virtual QString open(int deviceIndex) = 0;
    virtual void close() = 0;
};

}  // namespace oq
