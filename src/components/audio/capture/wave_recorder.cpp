/*
 * Ties an input device, a CaptureSink and a WaveFileWriter into one take. start() checks the
 * format, sets up the sink for the device's rate, starts the writer on the sink's queue and then
 * the device, and begins a 200 ms watch on the device. stop() goes in the reverse order. A writer
 * failure reported from its thread and a device that stops running both end the take through
 * endByItself(), which emits stoppedByItself at most once per take.
 */
#include "components/audio/capture/wave_recorder.h"

#include <QCoreApplication>
namespace oq {

namespace {

constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
// How soon a device that went away is noticed.
constexpr int kDeviceWatchMs = 200;

}  // namespace

WaveRecorder::WaveRecorder(AudioInputDevice& device, QObject* parent)
    : QObject(parent), device_(device) {
    deviceWatch_.setInterval(kDeviceWatchMs);
    connect(&deviceWatch_, &QTimer::timeout, this, &WaveRecorder::checkDevice);
}

WaveRecorder::~WaveRecorder() {
    stop();
}

bool WaveRecorder::start(const QString& path, int channels, int sampleRate) {
    if (recording_) {
        errorText_ = QCoreApplication::translate("oq::WaveRecorder", "Already recording.");
        return false;
    }
    // Accepts 1 or 2 channels and rates from 4000 to 192000 Hz.
    if ((channels != 1 && channels != 2) || sampleRate < kLowestRate || sampleRate > kHighestRate) {
        errorText_ = QCoreApplication::translate(
                         "oq::WaveRecorder", "Unsupported recording format: %1 channels at %2 Hz.")
                         .arg(channels)
                         .arg(sampleRate);
        return false;
    }
    // Configured before the device starts, since configure() must not run alongside capture(). It
    // also clears the previous take's levels and lost count.
    sink_.configure(device_.format().sampleRate, sampleRate, channels);
    // The writer reports from its own thread; the recording ends on this one, unless the report
    // arrives only after that recording was stopped.
    const int take = ++takeCount_;
    auto onFailure = [this, take](const QString& reason) {
        // The queued call runs the lambda on this object's thread, not the writer's.
        QMetaObject::invokeMethod(
            this,
            [this, take, reason] {
                if (take == takeCount_) endByItself(reason);
            },
            Qt::QueuedConnection);
    };
    // The writer drains the queue before the first frame arrives; if the device then fails, the
    // writer is closed again.
    if (!writer_.start(path, channels, sampleRate, sink_.queue(), onFailure)) {
        errorText_ = writer_.errorText();
        return false;
    }
    if (!device_.start(sink_)) {
        errorText_ = device_.errorText();
        writer_.close();
        return false;
    }
    errorText_.clear();
    recording_ = true;
    deviceWatch_.start();
    return true;
}

void WaveRecorder::stop() {
    if (!recording_) return;
    // Cleared first, so a device check or failure report during the shutdown does nothing.
    recording_ = false;
    deviceWatch_.stop();
    // The device stops first so nothing more is captured, then the resampler's tail is pushed out,
    // then the writer drains and closes.
    device_.stop();
    sink_.finish();
    writer_.close();
}

qint64 WaveRecorder::recordedMilliseconds() const {
    // 44100 frames at 44100 Hz give 1000 ms. The rate survives stop(), so the value stays after
    // the take ends.
    return writer_.framesWritten() * 1000 / sink_.takeRate();
}

void WaveRecorder::endByItself(const QString& reason) {
    if (!recording_) return;
    stop();
    emit stoppedByItself(reason);
}

void WaveRecorder::checkDevice() {
    // A running device, or no recording at all, leaves nothing to do.
    if (!recording_ || device_.isRunning()) return;
    const QString why = device_.errorText();
    endByItself(
        why.isEmpty()
            ? QCoreApplication::translate("oq::WaveRecorder", "The recording device stopped.")
            : QCoreApplication::translate("oq::WaveRecorder", "The recording device stopped: %1")
                  .arg(why));
}

}  // namespace oq
