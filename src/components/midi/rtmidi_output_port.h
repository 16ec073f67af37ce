#pragma once

#include "components/lockfree/midi_out_queue.h"
#include "components/midi/midi_out_transport.h"
#include "components/midi/midi_port.h"

#include <atomic>
#include <memory>

namespace oq {

// The real MIDI Out port. A send only queues the message; a JACK MIDI output of our own takes
// the queue out when the MIDI system is JACK, and RtMidi on a sender thread when it is the ALSA
// sequencer. The transport is made on first use, on the MIDI system chosen, so a JACK server
// started after the program is found the next time the devices are listed.
class RtMidiOutputPort : public MidiOutputPort {
  public:
    RtMidiOutputPort();
    ~RtMidiOutputPort() override;

    QStringList deviceNames() const override;
    bool open(int deviceIndex) override;
    void close() override;
    bool isOpen() const override { return openDevice_ >= 0; }
    int deviceIndex() const override { return openDevice_; }
    QString errorText() const override { return errorText_; }
    void setMidiSystem(MidiSystem system) override;

    // Queues the bytes the status calls for; a message that is not a valid short message is
    // dropped rather than sent as something else.
    void send(const ShortMessage& message) override { sendAt(message, 0); }
    // A due time more than a second ahead is taken as a second ahead: nothing waits behind a
    // message for longer than that.
    void sendAt(const ShortMessage& message, std::int64_t dueNs) override;
    bool isBehind() const override { return queue_.behind(); }

  private:
    // nullptr while no MIDI system is there.
    MidiOutTransport* transport() const;
    // A closed port's transport stays connected until the messages sent before close() have
    // gone out, so the note-off sent just before a port closes still ends its note. Once they
    // have, or when `wait` (at most a second) is over, the transport lets go of the device.
    void letGo(bool wait) const;

    MidiSystem system_ = MidiSystem::Automatic;
    mutable MidiOutQueue queue_;
    mutable std::unique_ptr<MidiOutTransport> transport_;
    mutable int openDevice_ = -1;
    mutable bool lingering_ = false;
    mutable std::uint32_t lingerUntil_ = 0;  // the queue's end() when the port closed
    QString errorText_;
    // What the sending threads see of openDevice_.
    mutable std::atomic<bool> sending_{false};
};

}  // namespace oq
