#pragma once

#include "components/midi/jack_midi_connection.h"
#include "components/midi/midi_out_transport.h"

namespace oq {

class MidiOutQueue;

// MIDI Out through the MIDI Out port of the program's JACK client. Its process callback takes
// the queued messages out in order, each at the frame its due time falls on, merged with what
// the sound's renderer answered in the same cycle, as many as the cycle's port buffer takes: a
// burst such as the all-notes-off sweep is spread over cycles, never cut short.
class JackMidiOutput : public MidiOutTransport {
  public:
    // Takes the client on the running JACK server (never starts one) and starts taking messages
    // out of `queue`, which must outlive this.
    explicit JackMidiOutput(MidiOutQueue& queue);
    ~JackMidiOutput() override;

    bool connected() const override { return port_.connected() && index_ >= 0; }
    QStringList deviceNames() override { return port_.deviceNames(); }
    QString open(int deviceIndex) override;
    void close() override;

  private:
    JackMidiConnection port_{false};
    int index_ = -1;  // the queue's place in the client
};

}  // namespace oq
