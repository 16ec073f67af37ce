#pragma once

#include "components/midi/midi_port.h"

#include <QString>

#include <jack/jack.h>

#include <atomic>
#include <cstddef>
#include <vector>

// A JACK MIDI client of a test's own, standing in for a sound module: its input port is read
// in every process cycle into room set aside beforehand. Messages beyond the room are counted
// but not kept.
class JackMidiReader {
  public:
    explicit JackMidiReader(std::size_t room);
    ~JackMidiReader();

    bool running() const { return client_ != nullptr; }
    QString portName() const;  // as the program's MIDI Out lists it
    std::size_t count() const { return count_.load(std::memory_order_acquire); }
    // The messages kept so far, in the order they arrived.
    std::vector<ShortMessage> received() const;

  private:
    static int Process(jack_nframes_t frames, void* self);

    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::vector<ShortMessage> messages_;
    std::atomic<std::size_t> count_{0};
};
