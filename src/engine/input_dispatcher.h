#pragma once

#include "components/midi/midi_port.h"
#include "engine/live/live_side.h"
#include "engine/live/live_table_exchange.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <array>
#include <thread>

namespace oq {

class AudioEngine;
class MidiOutputPort;
class ProgramEvents;
class Prompts;
struct Context;

// The one entry for note events, on the user-interface side: computer keys, on-screen keys and
// the note picker's audition arrive as a MIDI-style status byte, a note and a velocity, are
// stamped with the sound device's clock and handed to the real-time side, which plays them at
// their frame (MIDI In goes there directly). This side keeps the real-time side's table current,
// keeps every assigned pad's sound decoded ahead (and decodes it again when its file changes on
// disk), and shows what the real-time side did: each slot's WavePlaying, the keys MIDI In
// pressed, the failures to play.
class InputDispatcher : public QObject, public StampedMidiSink {
    Q_OBJECT
  public:
    InputDispatcher(Context& context, ProgramEvents& events, AudioEngine& audio,
                    MidiOutputPort& midiOut, Prompts& prompts, QObject* parent = nullptr);
    ~InputDispatcher() override;

    // status: 128..143 note-off, 144..159 note-on, anything else passes through the slot's rules.
    // note: the slot 0..127 (others are ignored); velocity 0..127.
    void ProcessInputData(int status, int note, int velocity);
    // MIDI In from the port's own thread, stamped on arrival: played on the real-time side; a
    // plain note also moves its key.
    void receive(const ShortMessage& message, std::int64_t timeNs) noexcept override;
    // A message from MIDI In that reached the window's thread (a port without a real-time path
    // of its own): stamped now and played like the others.
    void midiInput(int status, int note, int velocity);
    // Silences the pad and clears its WavePlaying (its file was replaced).
    void StopWave(int note);
    void AllWaveSoundsOff();

    // The table changed: the real-time side plays the new one from its next period. A replaced
    // table (start-up, New, Open, the defaults) silences every pad and brings its WavePlaying.
    // Every edit of context.NoteSlots calls for TableEdited by itself, once the edit is done.
    void tableEdited();
    void tableReplaced();

    // Tests over the offline device, which renders only when the test pulls it: every event is
    // handled at once on the caller's thread, where the next period begins, and its notices
    // are shown before the call returns.
    void setSynchronous(bool synchronous) { synchronous_ = synchronous; }

    LiveSide& live() { return live_; }
    const LiveTableExchange& tables() const { return tables_; }
    // Takes and shows what the real-time side reported; the timer calls it too.
    void showNotices();

  signals:
    // A slot's WavePlaying changed on the real-time side (a pad started, stopped or ended).
    void wavePlayingChanged(int note, bool playing);

  private:
    void post(const LiveEvent& event);
    std::int64_t now() const;
    void publish(bool replaced);
    void editSeen();
    void publishPendingEdit();
    // Hands each assigned pad's channel its file when it does not hold it yet, and watches the
    // files so a change on disk is decoded again.
    void decodeAhead();
    void fileChangedOnDisk(const QString& path);
    void reportFailure(int note);
    void afterStop();

    Context& context_;
    ProgramEvents& events_;
    AudioEngine& audio_;
    Prompts& prompts_;
    LiveTableExchange tables_;
    LiveSide live_;
    QTimer timer_;
    QFileSystemWatcher watcher_;
    std::array<QString, kPadCount> requested_;  // the file each pad's channel was handed
    std::array<bool, kPadCount> failureReported_{};
    std::uint32_t replacement_ = 0;
    bool editPending_ = false;
    bool synchronous_ = false;
    std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace oq
