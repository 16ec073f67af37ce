#include "components/midi/rtmidi_sender.h"

#include "base/realtime_priority.h"
#include "components/audio/devices/audio_device.h"
#include "components/lockfree/midi_out_queue.h"

#include <sys/prctl.h>

#include <algorithm>
#include <chrono>

namespace oq {

RtMidiSender::RtMidiSender(MidiOutQueue& queue, MidiSystem system)
    : queue_(queue), connection_(kOwnOutputClientName, "out") {
    connection_.setSystem(system);
    if (connection_.client() == nullptr) return;
    sender_ = std::thread(&RtMidiSender::run, this);
    // A due message, a metronome's beat among them, must not wait for a core behind ordinary
    // work: a busy machine held beats up by over 100 ms.
    requestRealtimePriority(sender_.native_handle(), kMidiSenderPriority);
}

RtMidiSender::~RtMidiSender() {
    if (!sender_.joinable()) return;
    stopping_.store(true);
    queue_.wakeTaker();
    sender_.join();
}

QStringList RtMidiSender::deviceNames() {
    std::lock_guard lock(clientLock_);
    return connection_.deviceNames();
}

QString RtMidiSender::open(int deviceIndex) {
    std::lock_guard lock(clientLock_);
    connection_.open(deviceIndex);
    return connection_.errorText();
}

void RtMidiSender::close() {
    std::lock_guard lock(clientLock_);
    connection_.close();
}

void RtMidiSender::run() {
    // Wakes within microseconds of a due time rather than the default 50.
    prctl(PR_SET_TIMERSLACK, 1UL);
    ShortMessage message;
    std::int64_t dueNs = 0;
    for (;;) {
        // Read before the queue is found empty, so a push in between does not go unnoticed.
        const std::uint32_t seen = queue_.pushCount();
        while (queue_.front(message, dueNs)) {
            // What is queued behind a message waits with it, so the order is kept.
            waitUntil(dueNs);
            send(message);
            queue_.pop();
        }
        if (stopping_.load()) return;
        queue_.waitForPush(seen);
    }
}

// In short stretches, so that stopping is not held up: then the rest goes at once.
void RtMidiSender::waitUntil(std::int64_t dueNs) const {
    constexpr std::int64_t kStretchNs = 20'000'000;
    for (std::int64_t now = steadyNowNs(); now < dueNs && !stopping_.load(); now = steadyNowNs())
        std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(dueNs - now, kStretchNs)));
}

void RtMidiSender::send(const ShortMessage& message) {
    const unsigned char bytes[3] = {message.status, message.data1, message.data2};
    std::lock_guard lock(clientLock_);
    // Sent while no device is connected, a message goes nowhere, as it would through a cable
    // that is not plugged in.
    if (!connection_.isOpen()) return;
    try {
        connection_.client()->sendMessage(bytes, static_cast<std::size_t>(wireLength(message)));
    } catch (const RtMidiError&) {
        // A lost message is all a failed send costs; the port stays as it is.
    }
}

}  // namespace oq
