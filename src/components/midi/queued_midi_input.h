#pragma once

#include "components/lockfree/spsc_queue.h"
#include "components/midi/midi_port.h"

#include <atomic>
#include <cstdint>

class QSocketNotifier;

namespace oq {

// The part every MIDI In backend shares: a bounded queue that the backend's own thread fills
// and the user-interface thread drains, and a wake-up of the user-interface thread that never
// allocates or locks on the producer's side (an atomic flag plus one byte down a pipe).
class QueuedMidiInput : public MidiInputPort {
    Q_OBJECT
  public:
    static constexpr std::size_t kQueueCapacity = 4096;

    explicit QueuedMidiInput(QObject* parent = nullptr);
    ~QueuedMidiInput() override;

    void setLiveSink(StampedMidiSink* sink) override;
    int queueLength() const override;
    bool head(ShortMessage& message) const override;
    void removeHead() override;

    // Messages lost because the queue was full.
    std::uint64_t droppedMessages() const { return dropped_.load(std::memory_order_relaxed); }

  protected:
    // Producer side, safe on a real-time thread: hands the message to the live sink, or queues
    // it and wakes the reader. `timeNs`: when it arrived, on the steady clock. `rendered`: the
    // sound's renderer has had it in its period, so the live sink does not get it again.
    void deliver(const ShortMessage& message, std::int64_t timeNs, bool rendered = false);
    // User-interface side: forgets whatever an earlier opening left waiting.
    void discardWaiting() { queue_.clear(); }

  private:
    void onWakeUp();

    SpscQueue<ShortMessage, kQueueCapacity> queue_;
    std::atomic<StampedMidiSink*> liveSink_{nullptr};
    std::atomic<int> delivering_{0};
    std::atomic<bool> wakeUpPending_{false};
    std::atomic<std::uint64_t> dropped_{0};
    int wakeUpPipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace oq
