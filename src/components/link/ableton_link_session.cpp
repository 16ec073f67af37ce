/*
 * Runs the Link session over the Ableton Link library. Turning it on makes a Session holding an
 * ableton::Link at the tempo kept while off. Turning it off keeps the last tempo and restarts a
 * local grid at beat 0 from that moment. Every member that reads or swaps the session takes the
 * mutex, so the grid's other reader sees either the library's session or the off grid. Beats and
 * times pass through the library's session state, shifted between the steady clock and Link's
 * clock at each call.
 */
#include "components/link/ableton_link_session.h"

#include "components/audio/devices/audio_device.h"

#include <ableton/Link.hpp>

#include <chrono>
#include <cmath>

namespace oq {

struct AbletonLinkSession::Session {
    explicit Session(double tempo) : link(tempo) {}

    // Link keeps its time on CLOCK_MONOTONIC_RAW, which runs apart from the steady clock: the
    // two are compared afresh at every conversion.
    std::int64_t steadyMinusLinkNs() const {
        const std::int64_t before = steadyNowNs();
        const auto linkUs = link.clock().micros().count();
        // The midpoint of two steady readings taken around one Link reading stands for the steady
        // time of that reading; e.g. steady 1000 and 1010 ns around Link 0 µs give an offset of
        // 1005 ns.
        return (before + steadyNowNs()) / 2 - linkUs * 1000;
    }

    ableton::Link link;
};

AbletonLinkSession::AbletonLinkSession(QObject* parent) : LinkSession(parent) {}

AbletonLinkSession::~AbletonLinkSession() {
    // Ends Link's threads before the callbacks' `this` goes away.
    setEnabled(false);
}

void AbletonLinkSession::setEnabled(bool on) {
    if (on == isEnabled()) return;
    std::unique_ptr<Session> old;
    if (on) {
        // Made and enabled outside the lock; only the pointer swap below is guarded.
        auto session = std::make_unique<Session>(offTempo_);
        // Link calls these on a thread of its own; the window hears them on its thread.
        session->link.setNumPeersCallback([this](std::size_t peers) {
            QMetaObject::invokeMethod(
                this, [this, peers] { emit peersChanged(static_cast<int>(peers)); },
                Qt::QueuedConnection);
        });
        session->link.setTempoCallback([this](double tempo) {
            QMetaObject::invokeMethod(
                this, [this, tempo] { emit tempoChanged(tempo); }, Qt::QueuedConnection);
        });
        session->link.enable(true);
        std::lock_guard lock(mutex_);
        session_ = std::move(session);
    } else {
        // tempo() takes the lock itself, so it is read before this lock is taken.
        const double last = tempo();
        std::lock_guard lock(mutex_);
        offTempo_ = last;
        // The off grid starts again at beat 0 now, at the session's last tempo.
        offStartNs_ = steadyNowNs();
        old = std::move(session_);
    }
    // Ends Link's threads and closes its sockets, outside the lock. Its last callbacks may
    // still be queued: they only tell what the session was.
    if (old) old->link.enable(false);
    old.reset();
    // Sent on the calling thread, and also when the session is switched on.
    emit peersChanged(0);
}

bool AbletonLinkSession::isEnabled() const {
    std::lock_guard lock(mutex_);
    return session_ != nullptr;
}

int AbletonLinkSession::peers() const {
    std::lock_guard lock(mutex_);
    return session_ ? static_cast<int>(session_->link.numPeers()) : 0;
}

double AbletonLinkSession::tempo() const {
    std::lock_guard lock(mutex_);
    return session_ ? session_->link.captureAppSessionState().tempo() : offTempo_;
}

void AbletonLinkSession::setTempo(double beatsPerMinute) {
    std::lock_guard lock(mutex_);
    if (!session_) {
        offTempo_ = beatsPerMinute;
        offStartNs_ = steadyNowNs();
        return;
    }
    auto state = session_->link.captureAppSessionState();
    state.setTempo(beatsPerMinute, session_->link.clock().micros());
    session_->link.commitAppSessionState(state);
}

double AbletonLinkSession::beatAt(std::int64_t steadyNs, double quantum) const {
    std::lock_guard lock(mutex_);
    // Quantum is not used here; e.g. 30 s after going off at 120 bpm gives 30e9 / 60e9 * 120 = 60
    // beats.
    if (!session_) return double(steadyNs - offStartNs_) / 60e9 * offTempo_;
    const std::int64_t linkNs = steadyNs - session_->steadyMinusLinkNs();
    return session_->link.captureAppSessionState().beatAtTime(
        std::chrono::microseconds(linkNs / 1000), quantum);
}

std::int64_t AbletonLinkSession::timeOfBeat(double beat, double quantum) const {
    std::lock_guard lock(mutex_);
    // The inverse of the off branch in beatAt: beat 60 at 120 bpm lies 30e9 ns after offStartNs_.
    if (!session_) return offStartNs_ + std::llround(beat / offTempo_ * 60e9);
    const auto linkUs = session_->link.captureAppSessionState().timeAtBeat(beat, quantum).count();
    return linkUs * 1000 + session_->steadyMinusLinkNs();
}

}  // namespace oq
