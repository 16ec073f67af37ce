#pragma once

#include <QObject>

namespace oq {

// Tells the user-interface thread that the MIDI devices may have changed: another program's
// port appeared or went away. A burst of changes (a client and its ports) may come as one
// signal; the receiver lists the devices again. Nothing polls: the MIDI systems say so.
class MidiDeviceWatcher : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Watches the MIDI systems that are there now (a JACK server started since, or one that was
    // restarted); a watch that still runs is kept.
    virtual void watch() = 0;

  signals:
    void devicesChanged();
};

// The test backend: the devices change when the test says so.
class ManualMidiDeviceWatcher : public MidiDeviceWatcher {
    Q_OBJECT
  public:
    using MidiDeviceWatcher::MidiDeviceWatcher;

    void watch() override {}
    void announceChange() { emit devicesChanged(); }
};

}  // namespace oq
