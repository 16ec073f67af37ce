#pragma once

#include "components/midi/midi_device_watcher.h"

#include <alsa/asoundlib.h>

namespace oq {

// Follows the ALSA sequencer's clients and ports through its announce port, which a sequencer
// client of our own (with one port nobody else sees) listens to. The sequencer's poll descriptors
// wake the user-interface thread; nothing runs on a thread of its own.
class AlsaMidiDeviceWatcher : public MidiDeviceWatcher {
    Q_OBJECT
  public:
    using MidiDeviceWatcher::MidiDeviceWatcher;
    ~AlsaMidiDeviceWatcher() override;

    // Does nothing without the sequencer's device file.
    void watch() override;
    bool watching() const { return sequencer_ != nullptr; }

  private:
    bool open();
    void close();
    void readAnnouncements();

    snd_seq_t* sequencer_ = nullptr;
};

}  // namespace oq
