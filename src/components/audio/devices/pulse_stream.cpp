/*
 * Wraps one libpulse playback or record stream over its own PulseContext. open() connects and
 * picks the device, which fixes the rate and channel count. start() then creates the stream under
 * the loop's lock, waits until the server readies or fails it, and adopts the period the server
 * granted. Callbacks on the loop's thread record the stream's end, count xruns and store the
 * latest latency in atomics that other threads read. Every failure path ends in close(), which
 * unregisters each callback before disconnecting.
 */
#include "components/audio/devices/pulse_stream.h"

#include "components/audio/devices/audio_api.h"

#include <QByteArray>
#include <QCoreApplication>

#include <pulse/pulseaudio.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace oq {

namespace {

// Sentinel for no latency reported yet; reportedLatencyMs turns it into -1.
constexpr std::int64_t kNoLatency = std::numeric_limits<std::int64_t>::min();
// libpulse reads (uint32_t)-1 as leaving that buffer field to the server.
constexpr std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);
// The real-time priority PulseAudio gives its own device threads.
constexpr int kLoopPriority = 5;

// takeGrantedBuffers keeps this on its stack and waits on it; timingUpdated sets done on the
// loop's thread and wakes the waiter.
struct TimingUpdate {
    pa_threaded_mainloop* loop;
    bool done = false;
};

void timingUpdated(pa_stream*, int, void* update) {
    auto& state = *static_cast<TimingUpdate*>(update);
    state.done = true;
    pa_threaded_mainloop_signal(state.loop, 0);
}

// A stream two periods deep survives a busy machine only when its thread is not made to wait
// behind ordinary work. Where the system does not allow real-time scheduling (no rtprio limit,
// no CAP_SYS_NICE) the thread stays as it is.
void raisePriority(pa_mainloop_api*, void*) {
    sched_param parameters{};
    parameters.sched_priority = kLoopPriority;
    // SCHED_RESET_ON_FORK keeps child processes from inheriting the real-time policy; the result
    // is not checked.
    pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &parameters);
}

// Two periods queued, refilled a period at a time, played as soon as the first is in; a
// recording handed over a period at a time. ADJUST_LATENCY makes the server run the device at
// the latency these ask for instead of its own, much longer, default.
pa_buffer_attr bufferAttributes(PulseDirection direction, std::uint32_t periodBytes) {
    pa_buffer_attr attributes{};
    attributes.maxlength = kServerChooses;
    if (direction == PulseDirection::Output) {
        // For a 256-frame stereo float period, periodBytes is 2048: playback targets 4096 bytes,
        // starts once 2048 are in and is asked to refill 2048 at a time.
        attributes.tlength = 2 * periodBytes;
        attributes.prebuf = periodBytes;
        attributes.minreq = periodBytes;
        attributes.fragsize = kServerChooses;
    } else {
        attributes.tlength = attributes.prebuf = attributes.minreq = kServerChooses;
        // Recording sets only fragsize, the amount delivered at once; the playback fields go to
        // the server.
        attributes.fragsize = periodBytes;
    }
    return attributes;
}

}  // namespace

PulseStream::PulseStream(QString deviceName, PulseDirection direction, int channels,
                         int periodFrames)
    : deviceName_(std::move(deviceName)),
      direction_(direction),
      channels_(channels),
      periodFrames_(periodFrames),
      latencyMicroseconds_(kNoLatency) {}

PulseStream::~PulseStream() {
    close();
}

// close() leaves error_ alone, so errorText() still gives the reason after the teardown.
bool PulseStream::fail(const QString& reason) {
    error_ = reason;
    close();
    return false;
}

bool PulseStream::open() {
    // Reopening ends any earlier stream and starts from a fresh connection.
    close();
    error_.clear();
    const bool output = direction_ == PulseDirection::Output;
    if (!pulse_.connect(output ? "oq-pulse-out" : "oq-pulse-in")) return fail(pulse_.errorText());
    const std::optional<PulseDeviceInfo> device = pulse_.find(direction_, deviceName_);
    if (!device) {
        const QString what = output ? QCoreApplication::translate("oq::PulseStream", "output")
                                    : QCoreApplication::translate("oq::PulseStream", "input");
        return fail(
            deviceName_.isEmpty()
                ? QCoreApplication::translate("oq::PulseStream", "PulseAudio offers no %1 device")
                      .arg(what)
                : QCoreApplication::translate("oq::PulseStream", "no %1 device \"%2\"")
                      .arg(what, deviceName_));
    }
    // Playback needs two channels, so a mono sink fails here. Recording takes min(channels_,
    // device channels) below, so a mono source yields one channel.
    if (output && device->channels < channels_) {
        return fail(QCoreApplication::translate("oq::PulseStream", "\"%1\" is not a stereo device")
                        .arg(device->description));
    }
    device_ = device->name;
    // periodFrames_ is only the request here; takeGrantedBuffers replaces it once the stream runs.
    format_ = {device->sampleRate, periodFrames_, std::min(channels_, device->channels)};
    return true;
}

bool PulseStream::start(Request request, void* user) {
    // A stream that already exists counts as success, and its callback is left as it is.
    if (stream_ != nullptr) return true;
    if (!isOpen() && !open()) return false;
    QString failure;
    {
        // The lock is scoped so that it is released before fail(), whose close() takes it again.
        PulseContext::Lock lock(pulse_);
        failure = connect(request, user);
        if (failure.isEmpty()) takeGrantedBuffers();
    }
    if (failure.isEmpty()) return true;
    return fail(
        QCoreApplication::translate("oq::PulseStream", "the PulseAudio stream did not start (%1)")
            .arg(failure));
}

QString PulseStream::connect(Request request, void* user) {
    const bool output = direction_ == PulseDirection::Output;
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(format_.sampleRate),
                              static_cast<std::uint8_t>(format_.channels)};
    pa_channel_map map;
    pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "production");
    // PulseAudio shows the stream's name beside the application's.
    stream_ = pa_stream_new_with_proplist(
        pulse_.context(), output ? "Orvelle Quindara Audio Out" : "Orvelle Quindara Audio In",
        &spec, &map, properties);
    pa_proplist_free(properties);
    // On each failure below, stream_ stays set; the caller's fail() disconnects and unrefs it
    // through close().
    if (stream_ == nullptr) return contextError();
    // Runs raisePriority once on the loop's own thread, the one that will call request.
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(pulse_.loop()), &raisePriority, nullptr);
    // close() leaves ended_ as it was, so it is cleared here; otherwise an earlier stream's end
    // would make this one look stopped.
    ended_ = false;
    pa_stream_set_state_callback(stream_, &PulseStream::stateChanged, this);
    pa_stream_set_latency_update_callback(stream_, &PulseStream::latencyUpdated, this);
    if (output) {
        pa_stream_set_write_callback(stream_, request, user);
        pa_stream_set_underflow_callback(stream_, &PulseStream::xrun, this);
    } else {
        pa_stream_set_read_callback(stream_, request, user);
        pa_stream_set_overflow_callback(stream_, &PulseStream::xrun, this);
    }
    const auto periodBytes = static_cast<std::uint32_t>(periodFrames_ * pa_frame_size(&spec));
    const pa_buffer_attr attributes = bufferAttributes(direction_, periodBytes);
    // INTERPOLATE_TIMING and AUTO_TIMING_UPDATE let pa_stream_get_latency answer between server
    // updates and keep latencyUpdated coming.
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    const QByteArray device = device_.toUtf8();
    const int connected =
        output ? pa_stream_connect_playback(stream_, device.constData(), &attributes, flags,
                                            nullptr, nullptr)
               : pa_stream_connect_record(stream_, device.constData(), &attributes, flags);
    if (connected != 0) return contextError();
    // stateChanged signals on each state change; waitFor wakes and rechecks until the stream
    // leaves CREATING or it gives up.
    if (!pulse_.waitFor([this] { return pa_stream_get_state(stream_) != PA_STREAM_CREATING; })) {
        return pulse_.errorText();
    }
    // Leaving CREATING means READY or a failure; a failure takes its reason from the context.
    return pa_stream_get_state(stream_) == PA_STREAM_READY ? QString() : contextError();
}

// The server may round the period; the rest of the program works with its figure. The first
// latency figure is asked for at once, so the status bar never shows a nominal one.
void PulseStream::takeGrantedBuffers() {
    const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_);
    const std::size_t frameBytes = pa_frame_size(pa_stream_get_sample_spec(stream_));
    const bool output = direction_ == PulseDirection::Output;
    // A granted minreq of 2048 bytes in stereo float is 256 frames; a server that rounds it to
    // 2400 bytes gives 300.
    format_.periodFrames =
        static_cast<int>((output ? granted->minreq : granted->fragsize) / frameBytes);
    // update lives on this stack frame, so a timed-out operation is cancelled and timingUpdated
    // can no longer write to it after return.
    TimingUpdate update{pulse_.loop()};
    if (pa_operation* operation = pa_stream_update_timing_info(stream_, &timingUpdated, &update)) {
        if (!pulse_.waitFor([&] { return update.done; })) pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
    refreshLatency(stream_);
}

QString PulseStream::contextError() const {
    return QString::fromUtf8(pa_strerror(pa_context_errno(pulse_.context())));
}

void PulseStream::close() {
    // Under the loop's lock no callback runs meanwhile. Unsetting the callbacks before the
    // disconnect keeps any later one from reaching this object or its device.
    if (stream_ != nullptr && pulse_.isConnected()) {
        PulseContext::Lock lock(pulse_);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_latency_update_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_read_callback(stream_, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
        pa_stream_set_overflow_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    stream_ = nullptr;
    pulse_.disconnect();
}

QString PulseStream::description() const {
    const double latency = reportedLatencyMs();
    // Falls back to the nominal format until the stream runs and a non-negative latency has been
    // reported.
    if (!isRunning() || latency < 0) return describeStream(AudioApi::Pulse, format_);
    const bool output = direction_ == PulseDirection::Output;
    return describeReportedStream(AudioApi::Pulse, format_.sampleRate, latency,
                                  output ? xrunCount() : -1);
}

double PulseStream::reportedLatencyMs() const {
    const std::int64_t microseconds = latencyMicroseconds_.load(std::memory_order_relaxed);
    return microseconds == kNoLatency ? -1.0 : microseconds / 1000.0;
}

void PulseStream::refreshLatency(pa_stream* stream) noexcept {
    pa_usec_t microseconds = 0;
    int negative = 0;
    // Without timing data, libpulse returns an error here and the previous figure stays.
    if (pa_stream_get_latency(stream, &microseconds, &negative) != 0) return;
    const auto signedMicroseconds = static_cast<std::int64_t>(microseconds);
    // libpulse gives the magnitude and the sign separately. Relaxed order is enough because
    // readers need only this one value.
    latencyMicroseconds_.store(negative ? -signedMicroseconds : signedMicroseconds,
                               std::memory_order_relaxed);
}

// A server that goes away fails every stream of the connection.
void PulseStream::stateChanged(pa_stream* stream, void* self) {
    auto& pulse = *static_cast<PulseStream*>(self);
    // CREATING and READY count as good; FAILED or TERMINATED mark the stream ended, so isRunning()
    // turns false.
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
        pulse.ended_.store(true, std::memory_order_relaxed);
    }
    pa_threaded_mainloop_signal(pulse.pulse_.loop(), 0);
}

void PulseStream::xrun(pa_stream*, void* self) {
    // Adds one per underflow or overflow callback, however many frames were lost; the count is
    // never reset.
    static_cast<PulseStream*>(self)->xruns_.fetch_add(1, std::memory_order_relaxed);
}

void PulseStream::latencyUpdated(pa_stream* stream, void* self) {
    static_cast<PulseStream*>(self)->refreshLatency(stream);
}

}  // namespace oq
