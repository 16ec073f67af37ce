#include "components/midi/rtmidi_sender.h"

#include "components/midi/midi_out_queue.h"

namespace oq {

RtMidiSender::RtMidiSender(MidiOutQueue& queue, MidiSystem system)
    : queue_(queue), connection_(kOwnOutputClientName, "out") {
    connection_.setSystem(system);
    if (connection_.client() != nullptr) sender_ = std::thread(&RtMidiSender::Run, this);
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

void RtMidiSender::Run() {
    ShortMessage message;
    for (;;) {
        // Read before the queue is found empty, so a push in between does not go unnoticed.
        const std::uint32_t seen = queue_.pushCount();
        while (queue_.front(message)) {
            Send(message);
            queue_.pop();
        }
        if (stopping_.load()) return;
        queue_.waitForPush(seen);
    }
}

void RtMidiSender::Send(const ShortMessage& message) {
    const unsigned char bytes[3] = {message.status, message.data1, message.data2};
    std::lock_guard lock(clientLock_);
    // Sent while no device is connected, a message goes nowhere, as it would through a cable
    // that is not plugged in.
    if (!connection_.isOpen()) return;
    try {
        connection_.client()->sendMessage(bytes, static_cast<std::size_t>(WireLength(message)));
    } catch (const RtMidiError&) {
        // A lost message is all a failed send costs; the port stays as it is.
    }
}

}  // namespace oq
