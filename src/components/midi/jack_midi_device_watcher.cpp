#include "components/midi/jack_midi_device_watcher.h"

#include "components/servers/jack_probe.h"

namespace oq {

namespace {

constexpr char kWatcherClientName[] = "Orvelle Quindara watcher";

}  // namespace

JackMidiDeviceWatcher::~JackMidiDeviceWatcher() {
    // No call of JACK's reaches this object once its client is closed.
    Close();
}

void JackMidiDeviceWatcher::watch() {
    if (client_ != nullptr && !serverGone_.load()) return;
    Close();
    client_ = OpenJackClientQuietly(kWatcherClientName);
    if (client_ == nullptr) return;
    serverGone_.store(false);
    jack_on_shutdown(client_, &JackMidiDeviceWatcher::OnShutdown, this);
    if (jack_set_port_registration_callback(client_, &OnPortRegistration, this) != 0 ||
        jack_set_client_registration_callback(client_, &OnClientRegistration, this) != 0 ||
        jack_activate(client_) != 0) {
        Close();
    }
}

void JackMidiDeviceWatcher::Close() {
    if (client_ == nullptr) return;
    jack_client_close(client_);
    client_ = nullptr;
}

// JACK's notification thread: a flag and, once a burst, a queued call. No Qt object is touched.
void JackMidiDeviceWatcher::OnPortRegistration(jack_port_id_t, int, void* self) {
    static_cast<JackMidiDeviceWatcher*>(self)->Post();
}

void JackMidiDeviceWatcher::OnClientRegistration(const char*, int, void* self) {
    static_cast<JackMidiDeviceWatcher*>(self)->Post();
}

// The server went away: the client is dead, and the next watch() opens a new one. The devices
// are not listed again, as the ports' own clients are dead too.
void JackMidiDeviceWatcher::OnShutdown(void* self) {
    static_cast<JackMidiDeviceWatcher*>(self)->serverGone_.store(true);
}

void JackMidiDeviceWatcher::Post() {
    if (wakeUpPending_.exchange(true, std::memory_order_acq_rel)) return;
    QMetaObject::invokeMethod(this, &JackMidiDeviceWatcher::Deliver, Qt::QueuedConnection);
}

void JackMidiDeviceWatcher::Deliver() {
    // Cleared before the listing, so a change during it posts again.
    wakeUpPending_.store(false, std::memory_order_release);
    emit devicesChanged();
}

}  // namespace oq
