#pragma once

#include "components/midi/midi_device_watcher.h"

#include <jack/jack.h>

#include <atomic>

namespace oq {

// Follows the JACK server's ports through a client of our own that has no ports: JACK calls it
// whenever a client or a port comes or goes. The calls come on a thread of JACK's, which only
// raises a flag and posts one wake-up to the user-interface thread; the signal is emitted there.
class JackMidiDeviceWatcher : public MidiDeviceWatcher {
    Q_OBJECT
  public:
    using MidiDeviceWatcher::MidiDeviceWatcher;
    ~JackMidiDeviceWatcher() override;

    // Quiet and without starting a server when none runs.
    void watch() override;
    bool watching() const { return client_ != nullptr; }

  private:
    static void onPortRegistration(jack_port_id_t port, int registered, void* self);
    static void onClientRegistration(const char* name, int registered, void* self);
    static void onShutdown(void* self);
    void post();
    void deliver();
    void close();

    jack_client_t* client_ = nullptr;
    std::atomic<bool> wakeUpPending_{false};
    std::atomic<bool> serverGone_{false};
};

}  // namespace oq
