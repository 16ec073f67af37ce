#pragma once

#include "metronome/beat_thread.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>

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

    // The sound starts on or off as "MetronomeSound" says.
    Metronome(Context& context, SettingsStore& settings, MidiOutputPort& midiOut,
              ProgramEvents& events, QObject* parent = nullptr);
    ~Metronome() override;

    // "Metronome Speed = 120 beats per minute": the status bar and the tempo's tool tip.
    static QString TempoText(int beatsPerMinute);

    void SetTempo(int beatsPerMinute);
    // The switch's position: 1 runs, 0 stops, anything else is ignored.
    void SwitchChanged(int position);
    void SetRunning(bool running);
    // The sound button pressed down (on) or let up (off).
    void SetSound(bool on);

    bool running() const { return beats_.running(); }
    bool soundOn() const { return soundOn_.load(); }
    std::chrono::milliseconds interval() const { return interval_; }

  private:
    // On the beat thread.
    void Beat(BeatThread::Clock::time_point due);
    // On the user-interface thread, after each beat.
    void Flash();
    // What the beat thread plays, taken from the shared values.
    void ShareBeatNote();

    Context& context_;
    SettingsStore& settings_;
    MidiOutputPort& midiOut_;
    ProgramEvents& events_;
    std::chrono::milliseconds interval_{500};
    std::atomic<bool> soundOn_{true};
    std::atomic<int> beatNote_{37};
    std::atomic<int> beatVelocity_{0};
    QTimer flashEnd_;
    // Each beat leaves the thread a little ahead, with its time, and MIDI Out places it at the
    // frame of that time: the lead only has to cover the thread's own wake-up.
    static constexpr std::chrono::milliseconds kBeatLead{10};
    BeatThread beats_{[this](BeatThread::Clock::time_point due) { Beat(due); }, kBeatLead};
};

}  // namespace oq
