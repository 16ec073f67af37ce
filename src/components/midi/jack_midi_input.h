#pragma once

#include "components/midi/midi_port.h"

#include <QStringList>

#include <jack/jack.h>

#include <atomic>

namespace oq {

// MIDI In through a JACK MIDI port of our own. The port stays registered for the client's whole
// life and opening and closing only connect and disconnect it, so the process callback never
// meets a port that is going away (RtMidi's JACK input unregisters its port while its callback
// may still be reading it). Each incoming short message is handed to `deliver` on JACK's
// process thread; system exclusive, timing and active-sensing messages are left out.
class JackMidiInput {
  public:
    using Deliver = void (*)(const ShortMessage& message, void* context);

    // Opens a client on the running JACK server (never starts one).
    JackMidiInput(Deliver deliver, void* context);
    ~JackMidiInput();
    JackMidiInput(const JackMidiInput&) = delete;
    JackMidiInput& operator=(const JackMidiInput&) = delete;

    bool connected() const;
    // Every other program's MIDI output port, in the server's order.
    QStringList deviceNames() const;
    // "" on success, else the reason.
    QString open(int deviceIndex);
    void close();

  private:
    static int Process(jack_nframes_t frames, void* self);
    static void ServerGone(void* self);

    Deliver deliver_;
    void* context_;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::atomic<bool> serverGone_{false};
};

}  // namespace oq
