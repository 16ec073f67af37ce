/*
 * Queues outgoing short messages for a transport, JACK or RtMidi on ALSA, that takes them out,
 * rebuilding that transport from const methods when it has gone away. A closed port lingers: its
 * transport stays connected until the queue has taken everything pushed before close, or a second
 * passes.
 */
#include "components/midi/rtmidi_output_port.h"

#include "components/audio/devices/audio_device.h"
#include "components/midi/jack_midi_output.h"
#include "components/midi/rtmidi_client.h"
#include "components/midi/rtmidi_sender.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace oq {

RtMidiOutputPort::RtMidiOutputPort() = default;

RtMidiOutputPort::~RtMidiOutputPort() {
    close();
    letGo(true);
}

// Automatic takes a running JACK server, and the ALSA sequencer when the server refuses a client.
MidiOutTransport* RtMidiOutputPort::transport() const {
    if (transport_ && transport_->connected()) return transport_.get();
    // The old transport stops taking messages out before a new one starts: the queue has one
    // taker. A port whose transport went away (the server stopped) is closed.
    transport_.reset();
    // Stops sendAt queueing for a device that is gone; lingering is dropped since no transport is
    // left to let go.
    sending_.store(false);
    openDevice_ = -1;
    lingering_ = false;
    if (system_ != MidiSystem::Alsa && midiSystemPresent(MidiSystem::Jack)) {
        transport_ = std::make_unique<JackMidiOutput>(queue_);
        if (transport_->connected()) return transport_.get();
    }
    if (system_ == MidiSystem::Jack) return nullptr;
    transport_ = std::make_unique<RtMidiSender>(queue_, MidiSystem::Alsa);
    return transport_->connected() ? transport_.get() : nullptr;
}

void RtMidiOutputPort::letGo(bool wait) const {
    // Without wait it acts only once the queue has taken up to lingerUntil_; with wait it polls
    // each millisecond for up to a second, then closes the transport either way.
    if (!lingering_ || (!wait && !queue_.taken(lingerUntil_))) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!queue_.taken(lingerUntil_) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    lingering_ = false;
    if (transport_ && transport_->connected()) transport_->close();
}

QStringList RtMidiOutputPort::deviceNames() const {
    letGo(false);
    MidiOutTransport* midi = transport();
    return midi ? midi->deviceNames() : QStringList();
}

bool RtMidiOutputPort::open(int deviceIndex) {
    close();
    // Lets the previous device's last messages out before the transport opens another.
    letGo(true);
    MidiOutTransport* midi = transport();
    errorText_ = midi ? midi->open(deviceIndex) : noMidiSystemText();
    if (!errorText_.isEmpty()) return false;
    openDevice_ = deviceIndex;
    sending_.store(true, std::memory_order_release);
    return true;
}

void RtMidiOutputPort::close() {
    // Cleared before lingerUntil_ is taken so no send lands behind the mark; only a port with a
    // device open lingers.
    sending_.store(false, std::memory_order_release);
    if (openDevice_ >= 0) {
        lingering_ = true;
        lingerUntil_ = queue_.end();
    }
    openDevice_ = -1;
    letGo(false);
}

void RtMidiOutputPort::setMidiSystem(MidiSystem system) {
    close();
    letGo(true);
    transport_.reset();
    system_ = system;
}

void RtMidiOutputPort::sendAt(const ShortMessage& message, std::int64_t dueNs) {
    if (!sending_.load(std::memory_order_acquire) || wireLength(message) == 0) return;
    constexpr std::int64_t kLongestHoldNs = 1'000'000'000;
    // 0 means now and stays 0; with the clock at 5 s, a due time of 8 s becomes 6 s.
    if (dueNs != 0) dueNs = std::min(dueNs, steadyNowNs() + kLongestHoldNs);
    queue_.push(message, dueNs);
}

}  // namespace oq
