#pragma once

#include <QObject>

#include <cstdint>

namespace oq {

// A session of Ableton Link: the tempo and the beat grid that programs on this computer and on
// the local network share. While it is off there is no socket and no thread; the grid is then
// this program's alone. Switched and read for the window on the user-interface thread; the grid
// (beatAt, timeOfBeat) may be read from one other thread as well (the metronome's beats).
class LinkSession : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
    // The other programs in the session.
    virtual int peers() const = 0;
    virtual double tempo() const = 0;
    // From now on; every peer follows.
    virtual void setTempo(double beatsPerMinute) = 0;

    // The session's beat at `steadyNs` (std::chrono::steady_clock, in nanoseconds), a bar being
    // `quantum` beats, and the time of `beat` on the same clock.
    virtual double beatAt(std::int64_t steadyNs, double quantum) const = 0;
    virtual std::int64_t timeOfBeat(double beat, double quantum) const = 0;

  signals:
    // On the user-interface thread.
    void peersChanged(int peers);
    void tempoChanged(double beatsPerMinute);
};

}  // namespace oq
