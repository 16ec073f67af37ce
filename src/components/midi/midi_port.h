#pragma once

#include "components/midi/midi_system.h"
#include "components/midi/short_message.h"

#include <QObject>
#include <QStringList>

#include <cstdint>

namespace oq {

// Where MIDI In goes the moment it arrives, on the MIDI system's own thread (JACK's process
// thread, RtMidi's input thread): receive() never allocates, locks, logs or touches a file.
class StampedMidiSink {
  public:
    virtual ~StampedMidiSink() = default;
    // `timeNs`: when the message arrived, on the steady clock (steadyNowNs()).
    virtual void receive(const ShortMessage& message, std::int64_t timeNs) noexcept = 0;
};

// The MIDI In port. Devices are numbered 0..count-1 in a stable order; the program's own ports
// are never among them. After a successful open, incoming messages wait in a bounded queue and
// messagesWaiting() is emitted on the user-interface thread; the reader drains the queue.
class MidiInputPort : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    virtual QStringList deviceNames() const = 0;
    int deviceCount() const { return static_cast<int>(deviceNames().size()); }

    // Opens the device and starts input. False (and errorText()) when the index is not a device
    // or the device refuses; the port is then closed.
    virtual bool open(int deviceIndex) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual int deviceIndex() const = 0;  // -1 while closed
    virtual QString errorText() const = 0;
    // Closes the port; its devices are then those of `system`. Ports without a choice ignore it.
    virtual void setMidiSystem(MidiSystem) {}

    // While a sink is set, messages go to it, from the MIDI system's thread, instead of into the
    // queue; null goes back to the queue. Returns once the old sink is no longer called. Where
    // the sound plays through the same JACK client, the sound's renderer gets the messages in
    // its period instead (PeriodIo::midiIn), so each reaches the live side once.
    virtual void setLiveSink(StampedMidiSink* sink) = 0;

    virtual int queueLength() const = 0;
    // The oldest waiting message; false when none waits.
    virtual bool head(ShortMessage& message) const = 0;
    virtual void removeHead() = 0;

  signals:
    void messagesWaiting();
};

// The MIDI Out port. The real port's send() never waits and may be called from the
// user-interface thread and one other thread (the metronome's beats) at the same time; the rest
// only from the user-interface thread.
class MidiOutputPort {
  public:
    virtual ~MidiOutputPort() = default;

    virtual QStringList deviceNames() const = 0;
    int deviceCount() const { return static_cast<int>(deviceNames().size()); }

    virtual bool open(int deviceIndex) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual int deviceIndex() const = 0;  // -1 while no valid device is set
    virtual QString errorText() const = 0;
    // Closes the port; its devices are then those of `system`. Ports without a choice ignore it.
    virtual void setMidiSystem(MidiSystem) {}

    // Does nothing while the port is closed.
    virtual void send(const ShortMessage& message) = 0;
    // The same, due at `dueNs` on the steady clock (steadyNowNs()), 0 being as soon as possible:
    // the message, and whatever is sent after it, leaves then, at its frame where the MIDI
    // system has frames. The real port takes it without locking or allocating, so a real-time
    // thread may send too.
    virtual void sendAt(const ShortMessage& message, std::int64_t dueNs) {
        (void)dueNs;
        send(message);
    }
    // True while MIDI Out is behind: a stalled MIDI system has let messages pile up until some
    // had to be refused, and it has not yet caught up. Polled for the status bar.
    virtual bool isBehind() const { return false; }
};

}  // namespace oq
