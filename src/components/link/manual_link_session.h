#pragma once

#include "components/link/link_session.h"

#include <atomic>

namespace oq {

// A session in memory, for tests: a test plays the other peers (their number and their tempo
// changes); the grid starts at beat 0 when the session is made.
class ManualLinkSession : public LinkSession {
    Q_OBJECT
  public:
    explicit ManualLinkSession(QObject* parent = nullptr);

    void setEnabled(bool on) override { enabled_ = on; }
    bool isEnabled() const override { return enabled_; }
    int peers() const override { return peers_; }
    double tempo() const override { return tempo_.load(); }
    void setTempo(double beatsPerMinute) override;
    double beatAt(std::int64_t steadyNs, double quantum) const override;
    std::int64_t timeOfBeat(double beat, double quantum) const override;

    // What another peer does.
    void setPeers(int peers);
    void peerSetsTempo(double beatsPerMinute);

  private:
    bool enabled_ = false;
    int peers_ = 0;
    // The grid: `beat_` at `timeNs_`, then `tempo_`; changed only on the window's thread, so
    // a reader elsewhere may see a tempo change a moment late.
    std::atomic<double> tempo_{120.0};
    std::atomic<double> beat_{0.0};
    std::atomic<std::int64_t> timeNs_{0};
};

}  // namespace oq
