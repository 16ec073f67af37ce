#pragma once

#include "components/midi/alsa_midi_device_watcher.h"
#include "components/midi/jack_midi_device_watcher.h"

namespace oq {

// The program's watcher: the JACK server's ports when a server runs and the ALSA sequencer's
// when it is there, both at once, so a change of MIDI system needs no new watch.
class SystemMidiDeviceWatcher : public MidiDeviceWatcher {
    Q_OBJECT
  public:
    explicit SystemMidiDeviceWatcher(QObject* parent = nullptr);

    void watch() override;

  private:
    JackMidiDeviceWatcher jack_;
    AlsaMidiDeviceWatcher alsa_;
};

}  // namespace oq
