#pragma once

#include "components/lockfree/midi_out_queue.h"
#include "components/midi/queued_midi_input.h"

#include <QObject>

#include <atomic>
#include <thread>
#include <vector>

namespace oq {

// The in-process MIDI backend: for tests, benchmarks and machines without MIDI. Devices are a
// list of names the owner sets; there is no hardware behind them.

class LoopbackMidiInput : public QueuedMidiInput {
    Q_OBJECT
  public:
    explicit LoopbackMidiInput(QStringList deviceNames = {}, QObject* parent = nullptr);

    void setDeviceNames(const QStringList& names) { deviceNames_ = names; }
    QStringList deviceNames() const override { return deviceNames_; }

    bool open(int deviceIndex) override;
    void close() override;
    bool isOpen() const override { return openDevice_.load() >= 0; }
    int deviceIndex() const override { return openDevice_.load(); }
    QString errorText() const override { return errorText_; }

    // A message arriving from the device; callable from any one thread at a time. Ignored
    // while the port is closed, as a real port would.
    void inject(const ShortMessage& message);

  private:
    QStringList deviceNames_;
    std::atomic<int> openDevice_{-1};
    QString errorText_;
};

// Sends from the thread that made the port are recorded at once. Sends from another thread (the
// metronome's beats) only queue, as on the real port, and reach `sent` and the connected input
// on the making thread's event loop, so the sending thread never waits and `sent` stays a plain
// vector of that thread.
class LoopbackMidiOutput : public MidiOutputPort {
  public:
    explicit LoopbackMidiOutput(QStringList deviceNames = {});

    void setDeviceNames(const QStringList& names) { deviceNames_ = names; }
    QStringList deviceNames() const override { return deviceNames_; }

    bool open(int deviceIndex) override;
    void close() override { openDevice_ = -1; }
    bool isOpen() const override { return openDevice_.load() >= 0; }
    int deviceIndex() const override { return openDevice_.load(); }
    QString errorText() const override { return errorText_; }

    // Records the message while open.
    void send(const ShortMessage& message) override;
    // The same, its due time recorded in sentDue; it is handed on at once all the same.
    void sendAt(const ShortMessage& message, std::int64_t dueNs) override;
    bool isBehind() const override { return behind; }

    // What isBehind() reports; the loopback itself never falls behind.
    bool behind = false;

    // Everything sent while open, oldest first, and the due time each was sent with (0: as soon
    // as possible).
    std::vector<ShortMessage> sent;
    std::vector<std::int64_t> sentDue;

  private:
    void record(const ShortMessage& message, std::int64_t dueNs);
    // Takes what other threads queued, in the order they sent it.
    void recordQueued();

    QStringList deviceNames_;
    std::atomic<int> openDevice_{-1};
    QString errorText_;
    std::thread::id owner_ = std::this_thread::get_id();
    MidiOutQueue foreign_;
    QObject ownerContext_;
};

}  // namespace oq
