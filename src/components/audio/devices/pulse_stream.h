#pragma once

#include "components/audio/devices/audio_device.h"
#include "components/audio/devices/pulse_context.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>

struct pa_stream;

namespace oq {

// One libpulse stream in one direction, float and interleaved, at the device's own rate, with
// buffers sized from the period asked for: a playback stream keeps about two periods queued and
// is asked for one at a time; a recording stream delivers a period at a time. The server adjusts
// its own latency to match. Underruns (playback) or overruns (recording) are counted and the
// latency the server reports is kept for the user-interface thread to read.
class PulseStream {
  public:
    // libpulse's request callback: on the main loop's thread when the server asks for `bytes`
    // to play or has `bytes` recorded. Must not allocate, lock, log or touch a file.
    using Request = void (*)(pa_stream* stream, std::size_t bytes, void* user);

    // An empty device name takes the server's default sink or source.
    PulseStream(QString deviceName, PulseDirection direction, int channels, int periodFrames);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Connects to the server and finds the device; format() holds its rate from then on.
    bool open();
    // Connects the stream; `request` is called from then on until close().
    bool start(Request request, void* user);
    // Ends the stream at once (nothing is drained) and the connection.
    void close();

    bool isOpen() const { return pulse_.isConnected(); }
    // False once the server ended the stream (it went away, or dropped the device).
    bool isRunning() const { return stream_ != nullptr && !ended_.load(std::memory_order_relaxed); }
    AudioStreamFormat format() const { return format_; }
    QString errorText() const { return error_; }
    // "PulseAudio 48 kHz 12.3 ms, no underruns": the latency the server reports.
    QString description() const;

    // Milliseconds from a frame written now to its being heard (playback), or from a frame's
    // capture to its being read (recording), as the server last reported; -1 before it did.
    double reportedLatencyMs() const;
    int xrunCount() const { return xruns_.load(std::memory_order_relaxed); }
    // On the main loop's thread: takes the server's latency figure as of now.
    void refreshLatency(pa_stream* stream) noexcept;

  private:
    bool fail(const QString& reason);
    // With the loop's lock held: "" once the stream runs, or why it does not.
    QString connect(Request request, void* user);
    void takeGrantedBuffers();
    QString contextError() const;
    static void stateChanged(pa_stream* stream, void* self);
    static void xrun(pa_stream* stream, void* self);
    static void latencyUpdated(pa_stream* stream, void* self);

    QString deviceName_;
    PulseDirection direction_;
    int channels_;
    int periodFrames_;
    PulseContext pulse_;
    QString device_;  // the server's name for it
    pa_stream* stream_ = nullptr;
    AudioStreamFormat format_;
    QString error_;
    std::atomic<int> xruns_{0};
    std::atomic<bool> ended_{false};
    std::atomic<std::int64_t> latencyMicroseconds_;  // kNoLatency until the server reported
};

}  // namespace oq
