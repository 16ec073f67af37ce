/*
 * Keeps a grid in memory as a beat, its steady time and a tempo, in atomics that another thread
 * reads without locks. setTempo moves the grid's anchor to the beat reached now. Tests play the
 * peers through setPeers and peerSetsTempo.
 */
#include "components/link/manual_link_session.h"

#include "components/audio/devices/audio_device.h"

#include <chrono>
#include <cmath>

namespace oq {

ManualLinkSession::ManualLinkSession(QObject* parent)
    : LinkSession(parent), timeNs_(steadyNowNs()) {}

void ManualLinkSession::setTempo(double beatsPerMinute) {
    // The beat under way keeps its place; the new tempo counts from now.
    const std::int64_t now = steadyNowNs();
    // The quantum is ignored by this beatAt.
    beat_ = beatAt(now, 4);
    timeNs_ = now;
    tempo_ = beatsPerMinute;
}

double ManualLinkSession::beatAt(std::int64_t steadyNs, double) const {
    return beat_.load() + double(steadyNs - timeNs_.load()) / 60e9 * tempo_.load();
}

std::int64_t ManualLinkSession::timeOfBeat(double beat, double) const {
    return timeNs_.load() + std::llround((beat - beat_.load()) / tempo_.load() * 60e9);
}

void ManualLinkSession::setPeers(int peers) {
    peers_ = peers;
    emit peersChanged(peers);
}

void ManualLinkSession::peerSetsTempo(double beatsPerMinute) {
    setTempo(beatsPerMinute);
    emit tempoChanged(beatsPerMinute);
}

}  // namespace oq
