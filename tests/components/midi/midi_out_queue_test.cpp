#include "components/midi/midi_out_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <thread>
#include <vector>

// A stalled server lets the queue fill: note-ons stop at the reserve, what ends notes goes on
// into it, and the queue is behind until everything accepted has been taken out, in order.
TEST(MidiOutQueue, KeepsItsReserveForWhatEndsNotes) {
    MidiOutQueue queue;
    const ShortMessage noteOn{0x93, 60, 100};
    const ShortMessage ends[] = {{0x93, 60, 0}, {0x83, 60, 0}, {0xB3, 123, 0}};
    std::uint32_t noteOns = 0;
    while (queue.push(noteOn)) ++noteOns;
    EXPECT_EQ(noteOns, MidiOutQueue::kCapacity - MidiOutQueue::kReserve);
    EXPECT_TRUE(queue.behind());
    std::uint32_t accepted = noteOns;
    while (queue.push(ends[accepted % 3])) ++accepted;
    EXPECT_EQ(accepted, MidiOutQueue::kCapacity);

    ShortMessage message;
    for (std::uint32_t i = 0; i < accepted; ++i) {
        ASSERT_TRUE(queue.front(message));
        ASSERT_EQ(message, i < noteOns ? noteOn : ends[i % 3]) << i;
        queue.pop();
    }
    EXPECT_TRUE(queue.behind());
    EXPECT_FALSE(queue.front(message));
    EXPECT_FALSE(queue.behind());
}

// Two senders (the user-interface and beat threads) and a taker at once, over many laps of the
// queue: each sender's messages come out complete and in its order.
TEST(MidiOutQueue, TwoSendersAndATakerLoseNothing) {
    constexpr int kEach = 1 << 21;
    MidiOutQueue queue;
    std::atomic<int> sendersDone{0};
    std::latch start(2);
    // A queue that loses a message blocks for good: the senders give up after a while.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto sender = [&](std::uint8_t status) {
        start.arrive_and_wait();
        for (int i = 0; i < kEach && std::chrono::steady_clock::now() < giveUp; ++i) {
            while (!queue.push({status, std::uint8_t(i >> 7 & 127), std::uint8_t(i & 127)}) &&
                   std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
        }
        ++sendersDone;
    };
    std::thread first(sender, 0xB0);
    std::thread second(sender, 0xB1);
    int next[2] = {0, 0};
    int outOfOrder = 0;
    ShortMessage message;
    for (;;) {
        const bool lastChance = sendersDone == 2;
        if (!queue.front(message)) {
            if (lastChance) break;
            continue;
        }
        const int from = message.status & 1;
        if ((message.data1 << 7 | message.data2) != (next[from] & 0x3FFF)) ++outOfOrder;
        ++next[from];
        queue.pop();
    }
    first.join();
    second.join();
    EXPECT_EQ(next[0] + next[1], 2 * kEach);
    EXPECT_EQ(outOfOrder, 0);
}
