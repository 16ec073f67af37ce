#pragma once

#include "components/link/link_session.h"
#include "metronome/beat_thread.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace oq {

class MidiOutputPort;
class ProgramEvents;
class SettingsStore;
struct Context;

// The metronome's rules: the tempo, running or not, the sound on or off, and the beat itself,
// a percussion note on MIDI Out played by a thread of its own. Its indicator's flash follows on
// the user-interface thread, where everything else here runs.
class Metronome : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMinimumTempo = 20;
    static constexpr int kMaximumTempo = 250;
    static constexpr int kStartTempo = 120;
    static constexpr auto kFlashTime = std::chrono::milliseconds(150);

    // The sound starts on or off as "MetronomeSound" says, Link and MIDI clock as
    // "MetronomeLink" and "MetronomeMidiClock" say (both off at first). Without a session there
    // is no Link.
    Metronome(Context& context, SettingsStore& settings, MidiOutputPort& midiOut,
              ProgramEvents& events, QObject* parent = nullptr, LinkSession* link = nullptr);
    ~Metronome() override;

    // "Metronome Speed = 120 beats per minute": the status bar and the tempo's tool tip.
    static QString tempoText(int beatsPerMinute);
    // "Link: 2 peers, 120.00 BPM": the status bar and the Link switch's tool tip.
    static QString linkText(int peers, double beatsPerMinute);

    void setTempo(int beatsPerMinute);
    // The switch's position: 1 runs, 0 stops, anything else is ignored.
    void switchChanged(int position);
    void setRunning(bool running);
    // The sound button pressed down (on) or let up (off).
    void setSound(bool on);
    // Joins the Link session, or leaves it: the tempo and the beats are then the session's.
    void setLink(bool on);
    // MIDI clock, 24 a beat, with Start before the first and Stop after the last, while the
    // metronome runs.
    void setMidiClock(bool on);
    // Says what Link is doing (linkStatus, and the status bar while it is on).
    void showLink();

    bool running() const { return beats_.running(); }
    bool soundOn() const { return soundOn_.load(); }
    std::chrono::milliseconds interval() const { return interval_; }
    bool linkOn() const { return link_ != nullptr && link_->isEnabled(); }
    bool hasLink() const { return link_ != nullptr; }
    bool midiClockOn() const { return clockWanted_.load(); }

  signals:
    // The session's tempo, as the tempo control shows it, when a peer changed it.
    void tempoFollowed(int beatsPerMinute);
    // linkText() and the number of peers while Link is on; "" and -1 once it is off.
    void linkStatus(const QString& text, int peers);
    // The metronome started or stopped (the switch and the menu's check mark follow).
    void runningChanged(bool running);
    // The indicator lit by a beat, or dark again.
    void indicatorLit(bool lit);

  private:
    // On the beat thread.
    void beat(BeatThread::Clock::time_point due, bool onBeat);
    void send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2,
              BeatThread::Clock::time_point due);
    void followLinkTempo(double beatsPerMinute);
    // On the user-interface thread, after each beat.
    void flash();
    // What the beat thread plays, taken from the shared values.
    void shareBeatNote();

    Context& context_;
    SettingsStore& settings_;
    MidiOutputPort& midiOut_;
    ProgramEvents& events_;
    LinkSession* link_;
    int tempo_ = kStartTempo;
    std::chrono::milliseconds interval_{500};
    std::atomic<bool> soundOn_{true};
    std::atomic<int> beatNote_{37};
    std::atomic<int> beatVelocity_{0};
    std::atomic<bool> clockWanted_{false};
    // On the beat thread, and on the window's while the beat thread is stopped.
    bool clockStarted_ = false;
    QTimer flashEnd_;
    // Each beat leaves the thread a little ahead, with its time, and MIDI Out places it at the
    // frame of that time: the lead only has to cover the thread's own wake-up.
    static constexpr std::chrono::milliseconds kBeatLead{10};
    BeatThread beats_{[this](BeatThread::Clock::time_point due, bool onBeat) { beat(due, onBeat); },
                      kBeatLead};
};

}  // namespace oq
