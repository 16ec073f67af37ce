#pragma once

#include "components/midi/midi_port.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace oq {

// MIDI Out's queue between the threads that send (the user-interface thread, and the metronome's
// beat thread) and the one thread that takes the messages out (the JACK process callback or the
// sequencer's sender thread). Nobody waits for anybody: a sender claims a cell with one
// compare-and-swap, and the taker stops at a cell whose sender has not finished writing it, to
// find it there the next time. One queue for every sender keeps the messages in the order the
// sends happened; a queue per sender would need timestamps to merge them back into that order.
// Each message may carry the steady-clock time it is due at (steadyNowNs()'s clock; 0 for as
// soon as possible): the taker holds it, and everything behind it, until then.
class MidiOutQueue {
  public:
    // Five seconds of Esc held down (an all-notes-off sweep of 2048 messages at the keyboard's
    // repeat rate) with nothing going out: 4 MiB, all written once when the queue is made, as
    // the first touch of a page costs a sender tens of microseconds.
    static constexpr std::uint32_t kCapacity = 1u << 18;
    // The room note-ons may not take, so the note-offs and controllers that end the notes
    // already sent still fit when a stalled server has let the queue fill: four sweeps.
    static constexpr std::uint32_t kReserve = 1u << 13;

    MidiOutQueue();

    // Sender side, from any thread. False when the message is refused: a note-on once only the
    // reserve is left, anything else once the queue is full. The queue is then behind.
    bool push(const ShortMessage& message, std::int64_t dueNs = 0);

    // Taker side, one thread at a time. front() is false when nothing (complete) waits; an empty
    // queue has caught up, and is no longer behind.
    bool front(ShortMessage& message, std::int64_t& dueNs);
    bool front(ShortMessage& message) {
        std::int64_t dueNs = 0;
        return front(message, dueNs);
    }
    void pop();  // only after front() was true

    // Positions count every message ever queued: end() is the position the next one will take,
    // and taken(p) says whether everything before p has been taken out.
    std::uint32_t end() const { return tail_.load(std::memory_order_acquire); }
    bool taken(std::uint32_t position) const {
        return static_cast<std::int32_t>(head_.load(std::memory_order_acquire) - position) >= 0;
    }

    // True from a refused message until the taker has found the queue empty.
    bool behind() const { return behind_.load(std::memory_order_relaxed); }

    // For a taker that sleeps while the queue is empty: read the count, find the queue empty,
    // then wait for the count to move. Every push moves it, and so does wakeTaker().
    std::uint32_t pushCount() const { return pushes_.load(std::memory_order_acquire); }
    void waitForPush(std::uint32_t seen) const { pushes_.wait(seen, std::memory_order_acquire); }
    void wakeTaker();

  private:
    static constexpr std::uint32_t kMask = kCapacity - 1;

    // A cell's stamp says whose turn it is, relative to the lap of the position p it serves
    // (p & ~kMask): equal, free for the sender of p; one more, holding p's message; a whole lap
    // more, free for p + kCapacity. Zeroed cells are therefore an empty queue.
    struct Cell {
        std::uint32_t stamp = 0;
        ShortMessage message;
        std::int64_t dueNs = 0;
    };

    std::unique_ptr<Cell[]> cells_;
    alignas(64) std::atomic<std::uint32_t> head_{0};  // next position to take; the taker's
    alignas(64) std::atomic<std::uint32_t> tail_{0};  // next position to claim; the senders'
    std::atomic<std::uint32_t> pushes_{0};
    std::atomic<bool> behind_{false};
};

}  // namespace oq
