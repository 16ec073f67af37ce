#pragma once

#include "components/midi/midi_out_transport.h"
#include "components/midi/rtmidi_connection.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace oq {

class MidiOutQueue;

// MIDI Out through RtMidi (the ALSA sequencer): a thread of its own hands the queued messages to
// the sequencer, so a send never waits for it, each when it is due: the thread sleeps until
// then. The client is shared with the user-interface thread's device lists and connections under
// a lock that the sender holds for one message at a time.
class RtMidiSender : public MidiOutTransport {
  public:
    // Makes a client on `system` and, when there is one, starts taking messages out of `queue`,
    // which must outlive this.
    RtMidiSender(MidiOutQueue& queue, MidiSystem system);
    ~RtMidiSender() override;

    bool connected() const override { return sender_.joinable(); }
    QStringList deviceNames() override;
    QString open(int deviceIndex) override;
    void close() override;

  private:
    void run();
    void waitUntil(std::int64_t dueNs) const;
    void send(const ShortMessage& message);

    MidiOutQueue& queue_;
    std::mutex clientLock_;
    RtMidiConnection<RtMidiOut> connection_;
    std::atomic<bool> stopping_{false};
    std::thread sender_;
};

}  // namespace oq
