/*
 * Merges the JACK and ALSA watchers into one: each inner watcher's devicesChanged is relayed as
 * this object's own, and watch starts both.
 */
#include "components/midi/system_midi_device_watcher.h"

namespace oq {

SystemMidiDeviceWatcher::SystemMidiDeviceWatcher(QObject* parent) : MidiDeviceWatcher(parent) {
    connect(&jack_, &MidiDeviceWatcher::devicesChanged, this, &MidiDeviceWatcher::devicesChanged);
    connect(&alsa_, &MidiDeviceWatcher::devicesChanged, this, &MidiDeviceWatcher::devicesChanged);
}

void SystemMidiDeviceWatcher::watch() {
    jack_.watch();
    alsa_.watch();
}

}  // namespace oq
