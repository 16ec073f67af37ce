#pragma once

#include "engine/live/live_table.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>

namespace oq {

// Hands table snapshots from the user-interface thread to the real-time side by a pointer swap.
// The real-time side only ever reads the newest; the old ones are freed on the user-interface
// thread once the real-time side has moved past them and no voice plays one of their sounds.
class LiveTableExchange {
  public:
    LiveTableExchange();
    LiveTableExchange(const LiveTableExchange&) = delete;
    LiveTableExchange& operator=(const LiveTableExchange&) = delete;

    // User-interface thread. The table gets the next generation; the newest is readable at once.
    void publish(std::unique_ptr<LiveTable> table);
    const LiveTable& newest() const { return *tables_.back(); }
    // Frees what nothing reads any more. `readPlaying()` gives the generations the voices still
    // play sounds of (the mixer's word for it); it is asked only after the real-time side's own
    // table is read, which is what makes its answer enough.
    template <typename ReadPlaying>
    void collect(ReadPlaying&& readPlaying) {
        const std::uint64_t seen = seen_.load(std::memory_order_acquire);
        const auto playing = readPlaying();
        collectAfter(seen, [&playing](std::uint64_t generation) {
            for (std::uint64_t g : playing) {
                if (g == generation) return true;
            }
            return false;
        });
    }
    // While nothing renders: only the newest table stays.
    void collectWhileStopped();
    std::size_t heldTables() const { return tables_.size(); }

    // Real-time side: the newest table, which stays valid until the next acquire().
    const LiveTable& acquire() noexcept {
        const LiveTable* table = current_.load(std::memory_order_acquire);
        seen_.store(table->generation, std::memory_order_release);
        return *table;
    }

  private:
    template <typename Playing>
    void collectAfter(std::uint64_t seen, Playing&& isPlaying) {
        // What the real-time side reads now comes first: it moves to newer tables only, and while
        // it reads one it starts no sound of an older one.
        for (auto it = tables_.begin(); it + 1 < tables_.end();) {
            const std::uint64_t generation = (*it)->generation;
            if (generation < seen && !isPlaying(generation)) {
                it = tables_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::deque<std::unique_ptr<LiveTable>> tables_;  // oldest first; never empty
    std::uint64_t nextGeneration_ = 1;
    std::atomic<const LiveTable*> current_{nullptr};
    std::atomic<std::uint64_t> seen_{0};
};

}  // namespace oq
