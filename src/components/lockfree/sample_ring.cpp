/*
 * A single-producer/single-consumer ring of float samples: write() copies in at the tail and
 * read() copies out at the head, each in whole groups. Head and tail are free-running counts and
 * never wrap at the capacity. Masking a count with capacity - 1 gives its slot. Their unsigned
 * difference is the fill, even after the counts overflow.
 */
#include "components/lockfree/sample_ring.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace oq {

namespace {

// Copies `count` samples between the ring and a flat buffer, in at most two pieces.
void copyIn(float* ring, std::size_t capacity, std::size_t at, const float* from,
            std::size_t count) {
    // Only the part before the end of storage goes first, and the rest lands at the start. For
    // example, with capacity 8, at 6 and count 5, samples go to slots 6 and 7, then 0 to 2. When
    // everything fits, the second copy moves zero bytes.
    const std::size_t first = std::min(count, capacity - at);
    std::memcpy(ring + at, from, first * sizeof(float));
    std::memcpy(ring, from + first, (count - first) * sizeof(float));
}

void copyOut(const float* ring, std::size_t capacity, std::size_t at, float* to,
             std::size_t count) {
    const std::size_t first = std::min(count, capacity - at);
    std::memcpy(to, ring + at, first * sizeof(float));
    std::memcpy(to + first, ring, (count - first) * sizeof(float));
}

}  // namespace

SampleRing::SampleRing(std::size_t capacity) : capacity_(capacity), samples_(new float[capacity]) {
    // The power-of-two rule lets `& (capacity_ - 1)` stand for a modulo.
    assert(capacity >= 2 && (capacity & (capacity - 1)) == 0);
    std::fill_n(samples_.get(), capacity_, 0.0f);
}

std::size_t SampleRing::write(const float* samples, std::size_t count, std::size_t group) noexcept {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    // Acquiring head makes sure the consumer has finished reading the slots this write will reuse.
    const std::size_t room = capacity_ - (tail - head_.load(std::memory_order_acquire));
    // Rounds down to whole groups: count 10, room 7 and group 2 give 6.
    const std::size_t n = std::min(count, room) / group * group;
    copyIn(samples_.get(), capacity_, tail & (capacity_ - 1), samples, n);
    // Released only after the copy, so a reader that acquires the new tail sees the samples.
    tail_.store(tail + n, std::memory_order_release);
    return n;
}

std::size_t SampleRing::read(float* samples, std::size_t count, std::size_t group) noexcept {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    const std::size_t waiting = tail_.load(std::memory_order_acquire) - head;
    const std::size_t n = std::min(count, waiting) / group * group;
    copyOut(samples_.get(), capacity_, head & (capacity_ - 1), samples, n);
    // The release hands the slots just read back to the producer.
    head_.store(head + n, std::memory_order_release);
    return n;
}

std::size_t SampleRing::available() const noexcept {
    return tail_.load(std::memory_order_acquire) - head_.load(std::memory_order_acquire);
}

}  // namespace oq
