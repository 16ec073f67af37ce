/*
 * Stores published snapshots oldest first, stamping each with the next generation and making it
 * current.
 */
#include "engine/live/live_table_exchange.h"

namespace oq {

LiveTableExchange::LiveTableExchange() {
    publish(std::make_unique<LiveTable>());
}

void LiveTableExchange::publish(std::unique_ptr<LiveTable> table) {
    table->generation = nextGeneration_++;
    tables_.push_back(std::move(table));
    // The release store pairs with acquire()'s load, so the real-time side sees the table fully
    // written.
    current_.store(tables_.back().get(), std::memory_order_release);
}

void LiveTableExchange::collectWhileStopped() {
    while (tables_.size() > 1) tables_.pop_front();
}

}  // namespace oq
