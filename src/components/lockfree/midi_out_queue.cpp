#include "components/lockfree/midi_out_queue.h"

namespace oq {

namespace {

// A note-on with velocity 0 ends a note, as the all-notes-off sweep does.
bool startsANote(const ShortMessage& message) {
    return (message.status & 0xF0) == 0x90 && message.data2 > 0;
}

std::uint32_t lapOf(std::uint32_t position) {
    return position & ~(MidiOutQueue::kCapacity - 1);
}

}  // namespace

MidiOutQueue::MidiOutQueue() : cells_(std::make_unique<Cell[]>(kCapacity)) {}

bool MidiOutQueue::push(const ShortMessage& message, std::int64_t dueNs) {
    // Positions wrap at 2^32, a whole number of laps, so differences stay right as signed.
    const std::uint32_t room = startsANote(message) ? kCapacity - kReserve : kCapacity;
    std::uint32_t position = tail_.load(std::memory_order_relaxed);
    for (;;) {
        Cell& cell = cells_[position & kMask];
        const std::uint32_t stamp =
            std::atomic_ref<std::uint32_t>(cell.stamp).load(std::memory_order_acquire);
        const auto turn = static_cast<std::int32_t>(stamp - lapOf(position));
        if (turn < 0) break;  // the cell still holds the message of the lap before: full
        if (turn > 0) {       // another sender has taken this position
            position = tail_.load(std::memory_order_relaxed);
            continue;
        }
        if (position - head_.load(std::memory_order_acquire) >= room) break;
        if (tail_.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
            cell.message = message;
            cell.dueNs = dueNs;
            std::atomic_ref<std::uint32_t>(cell.stamp)
                .store(lapOf(position) + 1, std::memory_order_release);
            pushes_.fetch_add(1, std::memory_order_release);
            pushes_.notify_one();  // no system call unless a taker sleeps
            return true;
        }
    }
    behind_.store(true, std::memory_order_relaxed);
    return false;
}

bool MidiOutQueue::front(ShortMessage& message, std::int64_t& dueNs) {
    const std::uint32_t position = head_.load(std::memory_order_relaxed);
    Cell& cell = cells_[position & kMask];
    if (std::atomic_ref<std::uint32_t>(cell.stamp).load(std::memory_order_acquire) !=
        lapOf(position) + 1) {
        if (behind_.load(std::memory_order_relaxed))
            behind_.store(false, std::memory_order_relaxed);
        return false;
    }
    message = cell.message;
    dueNs = cell.dueNs;
    return true;
}

void MidiOutQueue::pop() {
    const std::uint32_t position = head_.load(std::memory_order_relaxed);
    std::atomic_ref<std::uint32_t>(cells_[position & kMask].stamp)
        .store(lapOf(position) + kCapacity, std::memory_order_release);
    head_.store(position + 1, std::memory_order_release);
}

void MidiOutQueue::wakeTaker() {
    pushes_.fetch_add(1, std::memory_order_release);
    pushes_.notify_all();
}

}  // namespace oq
