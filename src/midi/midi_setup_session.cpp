/*
 * Carries the MIDI setup dialog's work on the program's MidiSetup. load lists the devices after
 * CheckMidiDevices, and rememberPorts notes the system and the names of the devices the ports are
 * open on. changeSystem, the test note, accept and cancel then act on the shared ports. The only
 * state kept between calls is what rememberPorts noted and whether a test note sounds, and
 * changeSystem, accept and cancel each end a sounding note first. cancel returns to what
 * rememberPorts last noted, so rememberPorts must have run before it.
 */
#include "midi/midi_setup_session.h"

#include "base/midi_bytes.h"
#include "base/text_values.h"
#include "components/midi/midi_port.h"
#include "components/settings/settings_store.h"
#include "engine/note_slots.h"
#include "midi/midi_setup.h"

namespace oq {

namespace {

const QString kMidiSection = QStringLiteral("MIDI");
// A note-on with velocity 0 ends the note, as MIDI allows, so both messages share one status byte.
constexpr ShortMessage kTestNoteOn{midi::kNoteOn, 60, 100};
constexpr ShortMessage kTestNoteOff{midi::kNoteOn, 60, 0};

// The sum of the name lengths in characters. With the other list's sum it makes the fingerprint
// compared at start-up; for example, names "A" and "BC" give 3.
int nameLengths(const QStringList& names) {
    int sum = 0;
    for (const QString& name : names) sum += static_cast<int>(name.size());
    return sum;
}

// An empty list gives -1, and a stored index outside the list falls back to 0; for example, device
// 5 in a list of 3 selects entry 0.
int selection(const QStringList& names, int device) {
    if (names.isEmpty()) return -1;
    return device >= 0 && device < names.size() ? device : 0;
}

// By name: a JACK port list renumbers itself when other programs come and go.
template <class Port>
QString openDeviceName(const Port& port) {
    // Empty when the port is closed, and also when its index is past the list, as value() then
    // gives an empty string.
    return port.isOpen() ? port.deviceNames().value(port.deviceIndex()) : QString();
}

template <class Port>
void openAgain(Port& port, const QString& deviceName) {
    // The port was closed before, so nothing is reopened.
    if (deviceName.isEmpty()) return;
    const int device = static_cast<int>(port.deviceNames().indexOf(deviceName));
    // A device no longer listed under that name is skipped, and so is a port already open on it.
    if (device < 0 || (port.isOpen() && port.deviceIndex() == device)) return;
    port.open(device);
}

}  // namespace

MidiDeviceLists FillMidiDeviceLists(MidiSetup& midiSetup) {
    MidiDeviceLists lists;
    lists.inNames = midiSetup.midiIn().deviceNames();
    lists.outNames = midiSetup.midiOut().deviceNames();
    // Recomputed from exactly these lists, so OK stores the fingerprint of what the user saw.
    midiSetup.devices().MidiDeviceNamesLength =
        nameLengths(lists.inNames) + nameLengths(lists.outNames);
    lists.inSelection = selection(lists.inNames, midiSetup.devices().MidiInDevice);
    lists.outSelection = selection(lists.outNames, midiSetup.devices().MidiOutDevice);
    return lists;
}

MidiSetupSession::MidiSetupSession(MidiSetup& midiSetup, SettingsStore& settings)
    : midiSetup_(midiSetup), settings_(settings) {}

MidiSetupSession::~MidiSetupSession() {
    if (testNoteSounding_) endTestNote();
}

MidiDeviceLists MidiSetupSession::load() {
    midiSetup_.CheckMidiDevices();
    return FillMidiDeviceLists(midiSetup_);
}

void MidiSetupSession::rememberPorts() {
    systemBefore_ = midiSetup_.midiSystem();
    inDeviceBefore_ = openDeviceName(midiSetup_.midiIn());
    outDeviceBefore_ = openDeviceName(midiSetup_.midiOut());
}

MidiSystem MidiSetupSession::midiSystem() const {
    return midiSetup_.midiSystem();
}

MidiDeviceLists MidiSetupSession::changeSystem(MidiSystem system) {
    if (testNoteSounding_) endTestNote();
    midiSetup_.useMidiSystem(system);
    return load();
}

void MidiSetupSession::startTestNote(int outPosition) {
    MidiOutputPort& port = midiSetup_.midiOut();
    // With no Out device, the port is left alone and no note is flagged as sounding.
    if (port.deviceCount() == 0) return;
    // The port is closed first so it opens on the position picked in the list, not on the device
    // in use.
    midiSetup_.CloseMidiOutPort();
    // A failed open leaves testNoteSounding_ false, so no note-off is due later.
    if (!port.open(outPosition)) return;
    port.send(kTestNoteOn);
    testNoteSounding_ = true;
}

void MidiSetupSession::endTestNote() {
    MidiOutputPort& port = midiSetup_.midiOut();
    // The port may already be closed; the close below still runs, so the port ends closed either
    // way.
    if (port.isOpen()) port.send(kTestNoteOff);
    midiSetup_.CloseMidiOutPort();
    testNoteSounding_ = false;
}

void MidiSetupSession::accept(int inPosition, const QString& inName, int outPosition,
                              const QString& outName) {
    if (testNoteSounding_) endTestNote();
    // Positions are stored as given, so an empty list's -1 is stored as -1.
    midiSetup_.devices().MidiInDevice = inPosition;
    midiSetup_.devices().MidiOutDevice = outPosition;
    settings_.setValue(kMidiSection, QStringLiteral("MIDI_Output"), numberText(outPosition));
    settings_.setValue(kMidiSection, QStringLiteral("MIDI_Input"), numberText(inPosition));
    settings_.setValue(kMidiSection, QStringLiteral("MIDI_OutputName"), outName);
    settings_.setValue(kMidiSection, QStringLiteral("MIDI_InputName"), inName);
    settings_.setValue(kMidiSection, QStringLiteral("MIDI_Error_Check"),
                       numberText(midiSetup_.devices().MidiDeviceNamesLength));
    settings_.setValue(kMidiSection, kMidiSystemKey, midiSystemText(midiSetup_.midiSystem()));
    // The ports open only after every value is stored.
    midiSetup_.OpenMidiInPort();
    midiSetup_.OpenMidiOutPort();
}

void MidiSetupSession::cancel() {
    if (testNoteSounding_) endTestNote();
    // The In port is restored only when the system changed, since only changeSystem moves it. The
    // Out port may also have been closed by a test note, so it is restored in every case.
    if (midiSetup_.midiSystem() != systemBefore_) {
        midiSetup_.useMidiSystem(systemBefore_);
        // The old system's devices are listed again before the remembered names are looked up in
        // them.
        midiSetup_.CheckMidiDevices();
        openAgain(midiSetup_.midiIn(), inDeviceBefore_);
    }
    openAgain(midiSetup_.midiOut(), outDeviceBefore_);
}

}  // namespace oq
