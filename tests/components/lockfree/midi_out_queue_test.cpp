#include "components/lockfree/midi_out_queue.h"

#include <chrono>
#include <latch>
#include <thread>

// A stalled server lets the queue fill: note-ons stop at the reserve, what ends notes goes on
// into it, and the queue is behind until everything accepted has been taken out, in order.
TEST(MidiOutQueue, KeepsItsReserveForWhatEndsNotes) {
    MidiOutQueue queue;
    const ShortMessage noteOn{0x93, 60, 100};
    const ShortMessage ends[] = {{0x93, 60, 0}, {0x83, 60, 0}, {0xB3, 123, 0}};
    std::uint32_t noteOns = 0;
    while (queue.push(noteOn)) ++noteOns;
    EXPECT_EQ(noteOns, MidiOutQueue::kCapacity - MidiOutQueue::kReserve);
    std::uint32_t accepted = noteOns;
    while (queue.push(ends[accepted % 3])) ++accepted;
    EXPECT_EQ(accepted, MidiOutQueue::kCapacity);

    ShortMessage message;
    for (std::uint32_t i = 0; i < accepted; ++i, queue.pop()) {
        ASSERT_TRUE(queue.behind() && queue.front(message));
        ASSERT_EQ(message, i < noteOns ? noteOn : ends[i % 3]) << i;
    }
    EXPECT_FALSE(queue.front(message) || queue.behind());
}

// The user-interface and beat threads send at once while the taker takes, over many laps:
// each sender's messages come out complete and in its order. A queue that loses one blocks,
// so the senders give up after a while.
TEST(MidiOutQueue, TwoSendersAndATakerLoseNothing) {
    constexpr int kEach = 1 << 21;
    MidiOutQueue queue;
    std::atomic<int> sendersDone{0};
    std::latch start(2);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto sender = [&](std::uint8_t status) {
        start.arrive_and_wait();
        for (int i = 0; i < kEach; ++i) {
            const ShortMessage message{status, std::uint8_t(i >> 7 & 127), std::uint8_t(i & 127)};
            while (!queue.push(message) && std::chrono::steady_clock::now() < giveUp) {
            }
        }
        ++sendersDone;
    };
    std::jthread first(sender, 0xB0), second(sender, 0xB1);
    int next[2] = {0, 0};
    int outOfOrder = 0;
    ShortMessage message;
    for (bool lastLook = false; !lastLook;) {
        lastLook = sendersDone == 2;
        for (; queue.front(message); queue.pop()) {
            const int from = message.status & 1;
            outOfOrder += (message.data1 << 7 | message.data2) != (next[from]++ & 0x3FFF);
        }
    }
    EXPECT_EQ(next[0] + next[1], 2 * kEach);
    EXPECT_EQ(outOfOrder, 0);
}
