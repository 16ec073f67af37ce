#pragma once

#include "components/midi/midi_out_transport.h"

#include <jack/jack.h>

#include <atomic>

namespace oq {

class MidiOutQueue;

// MIDI Out through a JACK MIDI port of our own. Its process callback writes the queued messages
// in order, as many as the cycle's port buffer takes, and leaves the rest for the next cycles:
// a burst such as the all-notes-off sweep is spread over cycles, never cut short.
class JackMidiOutput : public MidiOutTransport {
  public:
    // Opens a client on the running JACK server (never starts one) and starts taking messages
    // out of `queue`, which must outlive this.
    explicit JackMidiOutput(MidiOutQueue& queue);
    ~JackMidiOutput() override;

    bool connected() const override;
    QStringList deviceNames() override;
    QString open(int deviceIndex) override;
    void close() override;

  private:
    static int Process(jack_nframes_t frames, void* self);
    static void ServerGone(void* self);

    MidiOutQueue& queue_;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::atomic<bool> serverGone_{false};
    std::atomic<int> holdCycles_{0};  // cycles the queue may still wait for a new connection
};

}  // namespace oq
