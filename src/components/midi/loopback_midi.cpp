/*
 * Gives test MIDI ports whose devices are a plain name list. Opening only checks the index. The
 * input delivers injected messages stamped with the steady clock while open. On the thread that
 * made it, the output records sends at once. Sends from other threads go through a lock-free queue
 * and are drained by a call queued on ownerContext_.
 */
#include "components/midi/loopback_midi.h"

#include "components/audio/devices/audio_device.h"

#include <QCoreApplication>

namespace oq {

namespace {

// "" when the index names a listed device, else why it cannot be opened.
QString deviceError(const QStringList& names, int deviceIndex) {
    // With three names, indices 0 to 2 pass and 3 gives the error.
    if (deviceIndex >= 0 && deviceIndex < names.size()) return QString();
    return QCoreApplication::translate("oq::LoopbackMidi", "There is no MIDI device %1")
        .arg(deviceIndex);
}

}  // namespace

LoopbackMidiInput::LoopbackMidiInput(QStringList deviceNames, QObject* parent)
    : QueuedMidiInput(parent), deviceNames_(std::move(deviceNames)) {}

bool LoopbackMidiInput::open(int deviceIndex) {
    close();
    errorText_ = deviceError(deviceNames_, deviceIndex);
    if (!errorText_.isEmpty()) return false;
    // Messages still waiting from an earlier opening are dropped, so none reaches the new one.
    discardWaiting();
    openDevice_ = deviceIndex;
    return true;
}

void LoopbackMidiInput::close() {
    openDevice_ = -1;
}

void LoopbackMidiInput::inject(const ShortMessage& message) {
    if (isOpen()) deliver(message, steadyNowNs());
}

LoopbackMidiOutput::LoopbackMidiOutput(QStringList deviceNames)
    : deviceNames_(std::move(deviceNames)) {}

bool LoopbackMidiOutput::open(int deviceIndex) {
    close();
    errorText_ = deviceError(deviceNames_, deviceIndex);
    if (!errorText_.isEmpty()) return false;
    openDevice_ = deviceIndex;
    return true;
}

void LoopbackMidiOutput::send(const ShortMessage& message) {
    sendAt(message, 0);
}

void LoopbackMidiOutput::sendAt(const ShortMessage& message, std::int64_t dueNs) {
    if (!isOpen()) return;
    // Before this message is recorded, earlier sends queued by other threads are drained, so
    // `sent` stays in send order.
    if (std::this_thread::get_id() == owner_) {
        recordQueued();
        record(message, dueNs);
        return;
    }
    // When the queue is full, push() fails, the message is dropped and no drain is posted.
    if (foreign_.push(message, dueNs)) {
        QMetaObject::invokeMethod(
            &ownerContext_, [this] { recordQueued(); }, Qt::QueuedConnection);
    }
}

void LoopbackMidiOutput::record(const ShortMessage& message, std::int64_t dueNs) {
    sent.push_back(message);
    sentDue.push_back(dueNs);
}

void LoopbackMidiOutput::recordQueued() {
    ShortMessage message;
    std::int64_t dueNs = 0;
    // front() then pop() takes each message in the order it was pushed, until the queue is empty.
    while (foreign_.front(message, dueNs)) {
        foreign_.pop();
        record(message, dueNs);
    }
}

}  // namespace oq
