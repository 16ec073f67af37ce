#pragma once

#include "components/link/link_session.h"

#include <memory>
#include <mutex>

namespace oq {

// The session over Ableton Link. The library's own object, its sockets and its threads exist
// only while the session is on; with no network up it finds no peers and keeps its own grid.
class AbletonLinkSession : public LinkSession {
    Q_OBJECT
  public:
    explicit AbletonLinkSession(QObject* parent = nullptr);
    ~AbletonLinkSession() override;

    void setEnabled(bool on) override;
    bool isEnabled() const override;
    int peers() const override;
    double tempo() const override;
    void setTempo(double beatsPerMinute) override;
    double beatAt(std::int64_t steadyNs, double quantum) const override;
    std::int64_t timeOfBeat(double beat, double quantum) const override;

  private:
    struct Session;
    // Guards the pointer against the grid's other reader while the session is switched.
    mutable std::mutex mutex_;
    std::unique_ptr<Session> session_;
    double offTempo_ = 120.0;
    std::int64_t offStartNs_ = 0;
};

}  // namespace oq
