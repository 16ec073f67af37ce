#pragma once

#include "components/midi/midi_system.h"

#include <QString>

namespace oq {

class MidiInputPort;
class MidiOutputPort;
class ProgramEvents;
struct Context;

// The key in the settings group "MIDI" that names the MIDI system (MidiSystemText).
inline const QString kMidiSystemKey = QStringLiteral("MIDI_System");

// The MIDI devices as the MIDI subsystem knows them: whether there are any, the chosen ones by
// their positions in the ports' lists, and the sum of the lengths of every device's name, which
// tells at the next start whether the devices are still the same.
struct MidiDeviceChoice {
    bool MidiInAvailable = false;
    bool MidiOutAvailable = false;
    int MidiInDevice = 0;
    int MidiOutDevice = 0;
    int MidiDeviceNamesLength = 0;
};

// The program's MIDI port operations: device checks, the device fingerprint, opening and
// closing the two ports, the all-notes-off sweep and the main-volume message. It keeps the
// device choice, where the setup dialog, start-up and the device follower find it. Its notices
// go to the status bar through the program's events.
class MidiSetup {
  public:
    MidiSetup(Context& context, MidiInputPort& midiIn, MidiOutputPort& midiOut,
              ProgramEvents& events);

    // The MIDI system both ports go through: a change closes them and makes their clients anew,
    // so the device lists are the new system's. The caller opens the ports again.
    void useMidiSystem(MidiSystem system);
    MidiSystem midiSystem() const { return system_; }

    void CheckMidiDevices();
    // Adds the name lengths of every In device, then every Out device, to
    // MidiDeviceNamesLength. The caller resets it first.
    void VerifyMidiDevices();

    // Opens the chosen device. A missing device, or a stored index that no longer names one,
    // leaves the port closed and says so in the status bar; a later success takes that back.
    void OpenMidiInPort();
    void OpenMidiOutPort();
    void CloseMidiInPort();
    void CloseMidiOutPort();

    // A note-on with velocity 0 for every note on every channel, then all pad keys raised.
    void AllMidiNotesOff();
    // Controller 7 with MidiMainVolume on the default channel.
    void SetMidiMainVolume();
    // Says "MIDI Out is behind" while the MIDI Out port is, and takes it back once the port has
    // caught up. Called at display rate.
    void checkMidiOutBehind();

    MidiDeviceChoice& devices() { return devices_; }
    MidiInputPort& midiIn() { return midiIn_; }
    MidiOutputPort& midiOut() { return midiOut_; }

    // The device each port was last opened on by the calls above, by name: the one the player
    // chose, which the program follows when it goes away and comes back. "" when there is none.
    const QString& chosenMidiInDevice() const { return chosenInDevice_; }
    const QString& chosenMidiOutDevice() const { return chosenOutDevice_; }

    // A notice about the ports in the status bar, and taking it away again if it still shows.
    void showStatus(const QString& text);
    void takeBackStatus(const QString& notice);

  private:
    void send(int status, int data1, int data2);

    Context& context_;
    MidiInputPort& midiIn_;
    MidiOutputPort& midiOut_;
    ProgramEvents& events_;
    MidiDeviceChoice devices_;
    MidiSystem system_ = MidiSystem::Automatic;
    QString shownStatus_;
    QString chosenInDevice_;
    QString chosenOutDevice_;
};

}  // namespace oq
