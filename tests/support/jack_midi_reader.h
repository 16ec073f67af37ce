#pragma once

#include "components/midi/midi_port.h"

#include <QString>

#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <vector>

// A JACK MIDI client standing in for a sound module: reads its input port every cycle into room
// set aside beforehand; messages beyond the room are counted, not kept.
class JackMidiReader {
  public:
    explicit JackMidiReader(std::size_t room);
    ~JackMidiReader();

    QString portName() const;  // "" when the client did not start
    std::size_t count() const { return count_.load(std::memory_order_acquire); }
    std::vector<oq::ShortMessage> received() const { return kept(messages_); }  // in order
    // When each arrived, in microseconds of steady_clock: when the cycle that brought it ran, plus
    // the event's place in the cycle.
    std::vector<jack_time_t> arrivalTimes() const { return kept(times_); }
    // When each came by the server's clock (its frame in the cycle), in nanoseconds of
    // steady_clock.
    std::vector<std::int64_t> frameTimes() const { return kept(frameTimes_); }
    // The server's frame count at each.
    std::vector<jack_nframes_t> frames() const { return kept(frames_); }
    // When the latest cycle began by the server's clock, in nanoseconds of steady_clock.
    std::int64_t cycleNs() const { return cycleNs_.load(std::memory_order_acquire); }

  private:
    static int process(jack_nframes_t frames, void* self);
    template <typename T>
    std::vector<T> kept(const std::vector<T>& room) const {
        return {room.begin(), room.begin() + std::ptrdiff_t(std::min(count(), room.size()))};
    }

    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::vector<oq::ShortMessage> messages_;
    std::vector<jack_time_t> times_;
    std::vector<std::int64_t> frameTimes_;
    std::vector<jack_nframes_t> frames_;
    std::atomic<std::size_t> count_{0};
    std::atomic<std::int64_t> cycleNs_{0};
};
