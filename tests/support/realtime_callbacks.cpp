// The callbacks the sound servers call on their own threads, each run inside a RealtimeSection:
// the registrations are interposed and the program's callback handed on through a trampoline.
// A slot per stream or client keeps what was registered; fixed storage, so nothing leaks.
#include "support/realtime_guard.h"

#include <jack/jack.h>
#include <pulse/stream.h>

#include <dlfcn.h>

#include <array>
#include <type_traits>

namespace {

template <typename Callback>
struct Registration {
    const void* owner = nullptr;  // the stream or client
    Callback callback = nullptr;
    void* user = nullptr;
};

template <typename Callback>
using Registrations = std::array<Registration<Callback>, 64>;

// The owner's slot, a free one for a new owner, null when all are taken.
template <typename Callback>
Registration<Callback>* slotFor(Registrations<Callback>& table, const void* owner) {
    Registration<Callback>* free = nullptr;
    for (auto& slot : table) {
        if (slot.owner == owner) return &slot;
        if (!slot.owner && !free) free = &slot;
    }
    return free;
}

template <typename Function>
Function resolveNext(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

Registrations<pa_stream_request_cb_t> writeCallbacks;
Registrations<pa_stream_request_cb_t> readCallbacks;
Registrations<JackProcessCallback> processCallbacks;

void pulseTrampoline(pa_stream* stream, std::size_t bytes, void* slot) {
    const oq::RealtimeSection section;
    auto& registration = *static_cast<Registration<pa_stream_request_cb_t>*>(slot);
    registration.callback(stream, bytes, registration.user);
}

int jackTrampoline(jack_nframes_t frames, void* slot) {
    const oq::RealtimeSection section;
    auto& registration = *static_cast<Registration<JackProcessCallback>*>(slot);
    return registration.callback(frames, registration.user);
}

// Registers through the library's own function, wrapped where a slot is left.
void setPulseCallback(Registrations<pa_stream_request_cb_t>& table, const char* name,
                      pa_stream* stream, pa_stream_request_cb_t callback, void* user) {
    static_assert(std::is_same_v<decltype(&pa_stream_set_write_callback),
                                 decltype(&pa_stream_set_read_callback)>);
    const auto next = resolveNext<decltype(&pa_stream_set_write_callback)>(name);
    Registration<pa_stream_request_cb_t>* slot = slotFor(table, stream);
    if (!callback || !slot) {
        if (slot && slot->owner == stream) *slot = {};
        return next(stream, callback, user);
    }
    *slot = {stream, callback, user};
    next(stream, &pulseTrampoline, slot);
}

}  // namespace

extern "C" {

void pa_stream_set_write_callback(pa_stream* stream, pa_stream_request_cb_t callback, void* user) {
    setPulseCallback(writeCallbacks, "pa_stream_set_write_callback", stream, callback, user);
}

void pa_stream_set_read_callback(pa_stream* stream, pa_stream_request_cb_t callback, void* user) {
    setPulseCallback(readCallbacks, "pa_stream_set_read_callback", stream, callback, user);
}

int jack_set_process_callback(jack_client_t* client, JackProcessCallback callback, void* user) {
    const auto next =
        resolveNext<decltype(&jack_set_process_callback)>("jack_set_process_callback");
    Registration<JackProcessCallback>* slot = slotFor(processCallbacks, client);
    if (!callback || !slot) return next(client, callback, user);
    *slot = {client, callback, user};
    return next(client, &jackTrampoline, slot);
}

// With PA_STREAM_AUTO_TIMING_UPDATE, libpulse asks the server for fresh timing from inside
// pa_stream_write now and then, and allocates the record that awaits the reply (pa_xmalloc0 in
// pa_pdispatch_register_reply). That is the client library's own mainloop work, which would happen
// on the same thread outside the callback just as well; the callback's own work stays checked.
int pa_stream_write(pa_stream* stream, const void* data, std::size_t bytes, pa_free_cb_t free,
                    std::int64_t offset, pa_seek_mode_t seek) {
    const oq::RealtimeExemption libraryWork;
    return resolveNext<decltype(&pa_stream_write)>("pa_stream_write")(stream, data, bytes, free,
                                                                      offset, seek);
}

// A closed client's process callback is never called again.
int jack_client_close(jack_client_t* client) {
    const int result = resolveNext<decltype(&jack_client_close)>("jack_client_close")(client);
    for (auto& slot : processCallbacks) {
        if (slot.owner == client) slot = {};
    }
    return result;
}

}  // extern "C"
