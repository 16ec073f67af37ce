#pragma once

#include "components/midi/short_message.h"

#include <QString>

#include <chrono>
#include <cstdint>

namespace oq {

// Where MIDI Out messages go at their frame when the device carries MIDI itself (JACK): the
// same cycle, so a message answers the note that caused it 0 frames later. Audio thread only.
class MidiFrameWriter {
  public:
    virtual ~MidiFrameWriter() = default;
    // Writes the message at `offset` frames into the period; an offset before one already
    // written is moved up to it, so the order of the writes is kept.
    virtual void write(int offset, const ShortMessage& message) noexcept = 0;
};

// What one period brings besides the sound.
struct PeriodIo {
    // The steady-clock time (nanoseconds since its epoch) that the period's first frame stands
    // for: events stamped on that clock are placed by it.
    std::int64_t startNs = 0;
    // MIDI In that arrived in this very period, each at its frame, oldest first (JACK only).
    const TimedMidi* midiIn = nullptr;
    int midiInCount = 0;
    // Null: MIDI Out goes through its port's queue with a due time instead.
    MidiFrameWriter* midiOut = nullptr;
};

// Nanoseconds on the steady clock, the time base of every stamp and due time.
inline std::int64_t steadyNowNs() noexcept {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What a sound device asks of the program on its real-time thread. Implementations never
// allocate, lock, log or touch a file in these calls.
class AudioRenderer {
  public:
    virtual ~AudioRenderer() = default;
    // Fill `frames` interleaved stereo frames (left, right) of float samples in -1..1.
    virtual void render(float* stereo, int frames) noexcept = 0;
    // What a device calls once a period: the sound, and whatever else the period carries.
    virtual void process(float* stereo, int frames, const PeriodIo& io) noexcept {
        (void)io;
        render(stereo, frames);
    }
};

class AudioCaptureSink {
  public:
    virtual ~AudioCaptureSink() = default;
    // `frames` interleaved frames of `channels` float samples, as the device recorded them.
    virtual void capture(const float* samples, int frames, int channels) noexcept = 0;
};

// The clock and format a running output or input stream works at.
struct AudioStreamFormat {
    int sampleRate = 48000;
    int periodFrames = 256;
    int channels = 2;
};

// A playback stream: stereo, float, at the device's own rate. start() begins calling the
// renderer on the device's thread once per period.
class AudioOutputDevice {
  public:
    virtual ~AudioOutputDevice() = default;
    virtual bool start(AudioRenderer& renderer) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual AudioStreamFormat format() const = 0;
    // The clock the periods' start times count on, to stamp events by: the steady clock, or a
    // device's own (the offline device's, which moves only as periods are pulled).
    virtual std::int64_t clockNs() const { return steadyNowNs(); }
    // "JACK 48 kHz 5.3 ms", "no sound device": shown at the right end of the status bar.
    virtual QString description() const = 0;
    virtual QString errorText() const = 0;
    // The latency the sound server reports for the stream, from a frame rendered to its being
    // heard, in milliseconds; negative where the server reports none.
    virtual double reportedLatencyMs() const { return -1.0; }
    // Times the server found nothing to play (gaps in the sound), where it tells.
    virtual int underrunCount() const { return 0; }
};

// A recording stream at the device's own rate, mono or stereo.
class AudioInputDevice {
  public:
    virtual ~AudioInputDevice() = default;
    virtual bool start(AudioCaptureSink& sink) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual AudioStreamFormat format() const = 0;
    virtual QString description() const = 0;
    virtual QString errorText() const = 0;
};

}  // namespace oq
