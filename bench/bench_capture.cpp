// capture_lost_frames: a minute recorded through a real JACK server (dummy driver, 48 kHz,
// 64-frame periods, started here and stopped again by its process id) and an RtAudio JACK input
// stream into the wave recorder, resampled to a 44100 Hz stereo take on disk. The figure is the
// number of frames the capture queue had to drop; the target is 0.
#include "components/audio/capture/wave_recorder.h"
#include "jack_server.h"

#include <RtAudio.h>
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>

using namespace oq;

namespace {

// Rate asked of the JACK stream, and the divisor when the device's frame count is converted to
// take frames.
constexpr int kServerRate = 48000;
constexpr int kTakeRate = 44100;
constexpr auto kRecording = std::chrono::seconds(60);

// The least input stream that serves: the server's capture ports, two channels, float.
class JackInput : public AudioInputDevice {
  public:
    // Stores the sink before opening the stream, so the callback never sees a null sink. Opens two
    // float channels on the default JACK input at the server rate. On any RtAudio error it keeps
    // the message for errorText(), drops the RtAudio object and returns false, which leaves
    // isRunning() false.
    bool start(AudioCaptureSink& sink) override {
        sink_ = &sink;
        try {
            audio_ = std::make_unique<RtAudio>(RtAudio::UNIX_JACK);
            audio_->showWarnings(false);
            RtAudio::StreamParameters input;
            input.deviceId = audio_->getDefaultInputDevice();
            input.nChannels = 2;
            // This is an in/out argument: openStream may replace the 64 with the period size the
            // stream really uses.
            unsigned int frames = 64;
            audio_->openStream(nullptr, &input, RTAUDIO_FLOAT32, kServerRate, &frames,
                               &streamCallback, this);
            // The format is read back after opening, so it reports the rate and period size the
            // stream got rather than the ones asked for.
            format_ = {int(audio_->getStreamSampleRate()), int(frames), 2};
            audio_->startStream();
        } catch (const RtAudioError& error) {
            error_ = QString::fromStdString(error.getMessage());
            audio_.reset();
            return false;
        }
        return true;
    }
    // Does nothing if start failed or was never called. Errors from stopping or closing are
    // swallowed, so the object is always released.
    void stop() override {
        if (!audio_) return;
        try {
            if (audio_->isStreamRunning()) audio_->stopStream();
            if (audio_->isStreamOpen()) audio_->closeStream();
        } catch (const RtAudioError&) {
        }
        audio_.reset();
    }
    bool isRunning() const override { return audio_ && audio_->isStreamRunning(); }
    AudioStreamFormat format() const override { return format_; }
    QString description() const override { return QStringLiteral("JACK input"); }
    QString errorText() const override { return error_; }

    std::int64_t framesHeard() const { return frames_.load(); }
    int overflows() const { return overflows_.load(); }

  private:
    // Runs on the audio thread for each period. It counts overflow flags and passes the
    // interleaved two-channel block to the sink. Returning 0 keeps the stream running.
    static int streamCallback(void*, void* input, unsigned int frames, double,
                              RtAudioStreamStatus status, void* self) {
        auto* device = static_cast<JackInput*>(self);
        if (status & RTAUDIO_INPUT_OVERFLOW) device->overflows_.fetch_add(1);
        device->sink_->capture(static_cast<const float*>(input), int(frames), 2);
        device->frames_.fetch_add(frames);
        return 0;
    }

    std::unique_ptr<RtAudio> audio_;
    AudioCaptureSink* sink_ = nullptr;
    AudioStreamFormat format_{kServerRate, 64, 2};
    QString error_;
    // The counters are atomic because the callback thread writes them while the benchmark thread
    // reads them.
    std::atomic<std::int64_t> frames_{0};
    std::atomic<int> overflows_{0};
};

// Returns the frame count from the file's header without reading the samples, or -1 when the file
// cannot be opened.
std::int64_t framesInFile(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_READ, &info);
    if (!file) return -1;
    sf_close(file);
    return info.frames;
}

void captureLostFrames(benchmark::State& state) {
    JackServer server(QStringLiteral("capture"), 64);
    if (const QString why = server.start(); !why.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("no JACK server: ") + why));
        return;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("take.wav"));
    JackInput device;
    WaveRecorder recorder(device);
    for (auto _ : state) {
        if (!recorder.start(path, 2, kTakeRate)) {
            state.SkipWithError(qPrintable(recorder.errorText()));
            return;
        }
        const auto end = std::chrono::steady_clock::now() + kRecording;
        // Polls every 50 ms and processes Qt events, until the minute is up or the recorder stops
        // on its own.
        while (recorder.isRecording() && std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            QThread::msleep(50);
        }
        if (!recorder.isRecording()) {
            state.SkipWithError("the recording stopped by itself");
            return;
        }
        recorder.stop();
    }
    const std::int64_t heard = device.framesHeard();
    const std::int64_t written = framesInFile(path);
    // Every frame the device heard is in the file, resampled, unless the queue dropped it.
    const std::int64_t expected = (heard * kTakeRate + kServerRate - 1) / kServerRate;
    // The lost-frame count is reported even when the checks below skip the run.
    state.counters["capture_lost_frames"] = double(recorder.lostFrames());
    state.counters["file_seconds"] = double(written) / kTakeRate;
    state.counters["device_overflows"] = device.overflows();
    // Written plus lost frames must be within 2 of the expected count. For example, 48001 heard
    // frames give (48001*44100 + 47999) / 48000 = 44101, which is 44100.92 rounded up. An
    // unreadable file gives -1 written and fails this check. A take that passes still fails if it
    // holds under 55 seconds at 44100 Hz.
    if (std::llabs(written + recorder.lostFrames() - expected) > 2)
        state.SkipWithError("the file does not hold the frames the device recorded");
    else if (written < kTakeRate * 55)
        state.SkipWithError("the server delivered well under a minute of audio");
}
// A single one-minute iteration, reported in seconds.
BENCHMARK(captureLostFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
