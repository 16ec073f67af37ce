#include "components/midi/jack_midi_device_watcher.h"

#include "components/servers/jack_probe.h"

namespace oq {

namespace {

constexpr char kWatcherClientName[] = "Orvelle Quindara watcher";

}  // namespace

JackMidiDeviceWatcher::~JackMidiDeviceWatcher() {
    // No call of JACK's reaches this object once its client is closed.
    close();
}

void JackMidiDeviceWatcher::watch() {
    if (client_ != nullptr && !serverGone_.load()) return;
    close();
    client_ = openJackClientQuietly(kWatcherClientName);
    if (client_ == nullptr) return;
    serverGone_.store(false);
    jack_on_shutdown(client_, &JackMidiDeviceWatcher::onShutdown, this);
    if (jack_set_port_registration_callback(client_, &onPortRegistration, this) != 0 ||
        jack_set_client_registration_callback(client_, &onClientRegistration, this) != 0 ||
        jack_activate(client_) != 0) {
        close();
    }
}

void JackMidiDeviceWatcher::close() {
    if (client_ == nullptr) return;
    jack_client_close(client_);
    client_ = nullptr;
}

// JACK's notification thread: a flag and, once a burst, a queued call. No Qt object is touched.
void JackMidiDeviceWatcher::onPortRegistration(jack_port_id_t, int, void* self) {
    static_cast<JackMidiDeviceWatcher*>(self)->post();
}

void JackMidiDeviceWatcher::onClientRegistration(const char*, int, void* self) {
    static_cast<JackMidiDeviceWatcher*>(self)->post();
}

// The server went away: the client is dead, and the next watch() opens a new one. The devices
// are not listed again, as the ports' own clients are dead too.
void JackMidiDeviceWatcher::onShutdown(void* self) {
    static_cast<JackMidiDeviceWatcher*>(self)->serverGone_.store(true);
}

void JackMidiDeviceWatcher::post() {
    if (wakeUpPending_.exchange(true, std::memory_order_acq_rel)) return;
    QMetaObject::invokeMethod(this, &JackMidiDeviceWatcher::deliver, Qt::QueuedConnection);
}

void JackMidiDeviceWatcher::deliver() {
    // Cleared before the listing, so a change during it posts again.
    wakeUpPending_.store(false, std::memory_order_release);
    emit devicesChanged();
}

}  // namespace oq
