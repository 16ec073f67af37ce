#pragma once

#include "components/jack/jack_client.h"
#include "components/midi/jack_midi_connection.h"

#include <QStringList>

#include <cstdint>

namespace oq {

// MIDI In through the MIDI In port of the program's JACK client. Each incoming short message is
// handed to `deliver` on JACK's process thread, stamped with the steady-clock time of its frame;
// system exclusive, timing and active-sensing messages are left out. While several exist (tests
// make more than one), the one made or opened last gets the messages.
class JackMidiInput : private JackMidiInConsumer {
  public:
    // `rendered`: the sound playing through the same client has had the message already.
    using Deliver = void (*)(const ShortMessage& message, std::int64_t timeNs, bool rendered,
                             void* context);

    // Takes the client on the running JACK server (never starts one).
    JackMidiInput(Deliver deliver, void* context);
    ~JackMidiInput() override;
    JackMidiInput(const JackMidiInput&) = delete;
    JackMidiInput& operator=(const JackMidiInput&) = delete;

    bool connected() const { return port_.connected(); }
    // Every other program's MIDI output port, in the server's order.
    QStringList deviceNames() const { return port_.deviceNames(); }
    // "" on success, else the reason.
    QString open(int deviceIndex);
    void close() { port_.close(); }

  private:
    void receive(const ShortMessage& message, std::int64_t timeNs,
                 bool rendered) noexcept override {
        deliver_(message, timeNs, rendered, context_);
    }

    Deliver deliver_;
    void* context_;
    JackMidiConnection port_{true};
};

}  // namespace oq
