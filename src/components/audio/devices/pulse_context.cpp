/*
 * Wraps a libpulse threaded main loop and context. connect() brings both up and waits until the
 * context is ready, and disconnect() tears them down. The listing calls ask the server for its
 * sinks or sources. Each wait holds the loop lock through Lock and sleeps in
 * pa_threaded_mainloop_wait, while callbacks on the loop thread fill a small state struct and
 * signal the waiter awake. waitFor adds a three-second timer, so a server that stops answering
 * ends in an error instead of a hang.
 */
#include "components/audio/devices/pulse_context.h"

#include "components/servers/pulse_probe.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>
#include <QCoreApplication>

#include <map>

namespace oq {

namespace {

// Long enough for a busy server, short enough that a hung one does not freeze the window.
constexpr pa_usec_t kServerTimeout = 3 * PA_USEC_PER_SEC;

// Shared between waitFor and the timer callback. It lives on the waiter's stack for one wait only.
struct Wait {
    pa_threaded_mainloop* loop;
    bool expired = false;
};

// Runs on the loop thread when the timeout passes, and the signal wakes waitFor, which then sees
// expired set.
void expired(pa_mainloop_api*, pa_time_event*, const timeval*, void* wait) {
    auto& state = *static_cast<Wait*>(wait);
    state.expired = true;
    pa_threaded_mainloop_signal(state.loop, 0);
}

// Any state change wakes the waiter, which reads the new state itself.
void contextChanged(pa_context*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

struct Listing {
    pa_threaded_mainloop* loop;
    std::vector<PulseDeviceInfo> found{};
    bool done = false;
};

// Called once per device, then one last time with last set or no info, which ends the listing. It
// serves both sink and source info types.
template <typename Info>
void collect(pa_context*, const Info* info, int last, void* listing) {
    auto& state = *static_cast<Listing*>(listing);
    if (last != 0 || info == nullptr) {
        state.done = true;
        pa_threaded_mainloop_signal(state.loop, 0);
        return;
    }
    state.found.push_back({QString::fromUtf8(info->name), QString::fromUtf8(info->description),
                           static_cast<int>(info->sample_spec.rate), info->sample_spec.channels});
}

struct Defaults {
    pa_threaded_mainloop* loop;
    QString sink{};
    QString source{};
    bool done = false;
};

// A null info still marks the request done, leaving both defaults empty.
void gotServerInfo(pa_context*, const pa_server_info* info, void* defaults) {
    auto& state = *static_cast<Defaults*>(defaults);
    if (info != nullptr) {
        state.sink = QString::fromUtf8(info->default_sink_name);
        state.source = QString::fromUtf8(info->default_source_name);
    }
    state.done = true;
    pa_threaded_mainloop_signal(state.loop, 0);
}

// Waits for an introspection reply; a reply that comes too late must not reach a dead listing.
template <typename State>
bool awaitOperation(PulseContext& pulse, pa_operation* operation, State& state) {
    // A null operation means the request could not be sent.
    if (operation == nullptr) return false;
    // The caller must hold the loop lock, as waitFor's wait requires.
    const bool answered = pulse.waitFor([&] { return state.done; });
    // Cancelling stops libpulse from calling back into state, which lives on the caller's stack
    // and is gone after return.
    if (!answered) pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return answered;
}

}  // namespace

PulseContext::Lock::Lock(const PulseContext& pulse) : loop_(pulse.loop()) {
    pa_threaded_mainloop_lock(loop_);
}

PulseContext::Lock::~Lock() {
    pa_threaded_mainloop_unlock(loop_);
}

PulseContext::~PulseContext() {
    disconnect();
}

bool PulseContext::fail(const QString& reason) {
    error_ = reason;
    return false;
}

bool PulseContext::connect(const char* threadName) {
    // Any earlier connection is dropped first, so connect can be called again.
    disconnect();
    error_.clear();
    // libpulse would start a server of its own where none runs; ask the socket quietly first.
    if (!pulseServerAnswers())
        return fail(
            QCoreApplication::translate("oq::PulseContext", "no PulseAudio server answers"));
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr)
        return fail(QCoreApplication::translate("oq::PulseContext", "no PulseAudio main loop"));
    pa_threaded_mainloop_set_name(loop_, threadName);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Orvelle Quindara");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "orvelle-quindara");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Orvelle Quindara",
                                            properties);
    pa_proplist_free(properties);
    // ready stays false on every failure path, and the shared cleanup below then frees whatever
    // was made.
    bool ready = false;
    if (context_ != nullptr) {
        // The callback is set before connecting, so no state change is missed.
        pa_context_set_state_callback(context_, &contextChanged, loop_);
        // The lock is taken before the loop thread starts, so no callback runs before waitFor is
        // waiting.
        Lock lock(*this);
        // PA_CONTEXT_NOAUTOSPAWN stops libpulse from launching a server.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            fail(QString::fromUtf8(pa_strerror(pa_context_errno(context_))));
        } else if (pa_threaded_mainloop_start(loop_) < 0) {
            fail(QCoreApplication::translate("oq::PulseContext",
                                             "the PulseAudio main loop did not start"));
        } else {
            ready = waitFor([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; });
        }
    }
    if (ready) return true;
    // A context that could not be created leaves error_ empty, so a general reason is used. The
    // reason is kept here and set again after disconnect().
    const QString reason =
        error_.isEmpty() ? QCoreApplication::translate("oq::PulseContext", "no PulseAudio context")
                         : error_;
    disconnect();
    return fail(reason);
}

void PulseContext::disconnect() {
    // Nothing is freed when the context was never connected or is already disconnected, so the
    // destructor and repeated calls do nothing more.
    if (loop_ == nullptr) return;
    if (context_ != nullptr) {
        Lock lock(*this);
        // The callback is cleared, so it no longer fires during teardown.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    // The lock scope above has ended by now, since libpulse needs the loop unlocked when it stops
    // the loop thread.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

// Must be called with the loop locked, because pa_threaded_mainloop_wait releases the lock while
// sleeping and takes it back on waking.
bool PulseContext::waitFor(const std::function<bool()>& done) {
    Wait wait{loop_};
    pa_time_event* timer =
        pa_context_rttime_new(context_, pa_rtclock_now() + kServerTimeout, &expired, &wait);
    // Any signal wakes the waiter, so all three conditions are checked again each time. A failed
    // or terminated context ends the wait early.
    while (!done() && !wait.expired && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
        pa_threaded_mainloop_wait(loop_);
    }
    // The timer is freed before wait leaves scope, so its callback can no longer reach it.
    if (timer != nullptr) pa_threaded_mainloop_get_api(loop_)->time_free(timer);
    // done() is asked once more because a reply can come together with the timeout, and it still
    // counts then.
    if (done()) return true;
    return fail(wait.expired
                    ? QCoreApplication::translate("oq::PulseContext",
                                                  "the PulseAudio server did not answer in time")
                    : QString::fromUtf8(pa_strerror(pa_context_errno(context_))));
}

std::vector<PulseDeviceInfo> PulseContext::devices(PulseDirection direction) {
    // Without a connected context the list is empty.
    if (context_ == nullptr) return {};
    Listing listing{loop_};
    Lock lock(*this);
    pa_operation* operation =
        direction == PulseDirection::Output
            ? pa_context_get_sink_info_list(context_, &collect<pa_sink_info>, &listing)
            : pa_context_get_source_info_list(context_, &collect<pa_source_info>, &listing);
    // On a timeout, the list holds whatever devices arrived before it.
    awaitOperation(*this, operation, listing);
    return listing.found;
}

std::optional<PulseDeviceInfo> PulseContext::find(PulseDirection direction, const QString& wanted) {
    if (context_ == nullptr) return std::nullopt;
    QString name = wanted;
    // An empty name means the server's default sink or source, so that is asked for first.
    if (name.isEmpty()) {
        Defaults defaults{loop_};
        Lock lock(*this);
        if (!awaitOperation(*this, pa_context_get_server_info(context_, &gotServerInfo, &defaults),
                            defaults)) {
            return std::nullopt;
        }
        name = direction == PulseDirection::Output ? defaults.sink : defaults.source;
    }
    const std::vector<PulseDeviceInfo> found = devices(direction);
    // A match on the internal name wins over a match on the description, which need not be unique.
    for (const PulseDeviceInfo& device : found) {
        if (device.name == name) return device;
    }
    for (const PulseDeviceInfo& device : found) {
        if (device.description == name) return device;
    }
    // A server without a default device still plays through its first one.
    if (wanted.isEmpty() && !found.empty()) return found.front();
    return std::nullopt;
}

QStringList pulseDeviceNames(PulseDirection direction) {
    // The context disconnects when pulse goes out of scope at return.
    PulseContext pulse;
    if (!pulse.connect("oq-pulse-list")) return {};
    const std::vector<PulseDeviceInfo> found = pulse.devices(direction);
    std::map<QString, int> uses;
    // Counts each description. Two sinks both described "Speakers" are then listed by their names,
    // and a unique one by its description.
    for (const PulseDeviceInfo& device : found) ++uses[device.description];
    QStringList names;
    for (const PulseDeviceInfo& device : found) {
        names << (uses[device.description] > 1 ? device.name : device.description);
    }
    return names;
}

}  // namespace oq
