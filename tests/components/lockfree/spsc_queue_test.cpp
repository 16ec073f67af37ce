#include "components/lockfree/spsc_queue.h"

#include <cstdint>
#include <thread>

// A small queue between two threads laps thousands of times: the taker gets every item once and
// in order (the thread sanitizer build checks the orderings behind it).
TEST(SpscQueue, ATakerOnAnotherThreadGetsEveryItemInOrder) {
    constexpr std::uint64_t kItems = 1 << 20;
    SpscQueue<std::uint64_t, 64> queue;
    std::jthread giver([&] {
        for (std::uint64_t i = 0; i < kItems; ++i) {
            while (!queue.push(i)) std::this_thread::yield();
        }
    });
    std::uint64_t taken = 0, wrong = 0, item = 0;
    while (taken < kItems) {
        if (!queue.front(item)) continue;
        wrong += item != taken++;
        queue.pop();
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(queue.size(), 0u);
}
