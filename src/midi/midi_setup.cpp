/*
 * Drives the MIDI In and MIDI Out ports for the rest of the program. Opening, closing and the
 * system switch go through the ports directly, and every outgoing message passes through send,
 * which bounds its bytes. Status notices are posted through showStatus, which remembers the text
 * shown. takeBackStatus withdraws a notice only while that same text is still shown, so one notice
 * never erases another.
 */
#include "midi/midi_setup.h"

#include "base/midi_bytes.h"
#include "components/midi/midi_port.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

#include <QCoreApplication>

#include <algorithm>

namespace oq {

namespace {

// Asked for each time, so a translator installed after start-up is followed.
QString noMidiInText() {
    return QCoreApplication::translate("oq::MidiSetup", "No avaliable Midi In Devices detected");
}
QString noMidiOutText() {
    return QCoreApplication::translate("oq::MidiSetup", "No avaliable Midi Out Devices detected");
}
QString midiOutBehindText() {
    return QCoreApplication::translate("oq::MidiSetup", "MIDI Out is behind");
}

// Counts characters, not bytes: the names "Synth" and "Keys" give 9.
int nameLengths(const QStringList& names) {
    int sum = 0;
    for (const QString& name : names) sum += static_cast<int>(name.size());
    return sum;
}

}  // namespace

MidiSetup::MidiSetup(Context& context, MidiInputPort& midiIn, MidiOutputPort& midiOut,
                     ProgramEvents& events)
    : context_(context), midiIn_(midiIn), midiOut_(midiOut), events_(events) {}

void MidiSetup::useMidiSystem(MidiSystem system) {
    // Both ports are closed while still on the old system, before each is moved to the new one.
    system_ = system;
    CloseMidiInPort();
    CloseMidiOutPort();
    midiIn_.setMidiSystem(system);
    midiOut_.setMidiSystem(system);
}

void MidiSetup::CheckMidiDevices() {
    devices_.MidiInAvailable = midiIn_.deviceCount() > 0;
    devices_.MidiOutAvailable = midiOut_.deviceCount() > 0;
}

void MidiSetup::VerifyMidiDevices() {
    // Accumulates rather than assigns, so two calls without a reset in between double the sum.
    devices_.MidiDeviceNamesLength +=
        nameLengths(midiIn_.deviceNames()) + nameLengths(midiOut_.deviceNames());
}

void MidiSetup::OpenMidiInPort() {
    const QStringList names = midiIn_.deviceNames();
    if (names.isEmpty()) {
        showStatus(noMidiInText());
        return;
    }
    // QStringList::value returns an empty string for an index outside the list, so a stale index
    // leaves the chosen name empty and the open below fails with a notice.
    chosenInDevice_ = names.value(devices_.MidiInDevice);
    // An open port is closed first, so reopening moves it to the stored index.
    if (midiIn_.isOpen()) midiIn_.close();
    if (midiIn_.open(devices_.MidiInDevice)) {
        takeBackStatus(noMidiInText());
    } else {
        showStatus(noMidiInText());
    }
}

void MidiSetup::OpenMidiOutPort() {
    const QStringList names = midiOut_.deviceNames();
    if (names.isEmpty()) {
        showStatus(noMidiOutText());
        return;
    }
    chosenOutDevice_ = names.value(devices_.MidiOutDevice);
    if (midiOut_.isOpen() || midiOut_.deviceIndex() == -1) midiOut_.close();
    if (midiOut_.open(devices_.MidiOutDevice)) {
        takeBackStatus(noMidiOutText());
    } else {
        showStatus(noMidiOutText());
    }
}

void MidiSetup::CloseMidiInPort() {
    if (midiIn_.isOpen()) midiIn_.close();
}

void MidiSetup::CloseMidiOutPort() {
    if (midiOut_.isOpen() || midiOut_.deviceIndex() == -1) midiOut_.close();
}

void MidiSetup::AllMidiNotesOff() {
    // Sends the channel count times kSlotCount messages, with note numbers from 0 upward; send
    // clamps any note above 127.
    for (int channel = 0; channel < midi::kChannelCount; ++channel) {
        for (int note = 0; note < kSlotCount; ++note)
            send(midi::status(midi::kNoteOn, channel), note, 0);
    }
    for (int note = kFirstPad; note <= kLastPad; ++note) emit events_.keyShown(note, false);
}

void MidiSetup::SetMidiMainVolume() {
    const int channel = context_.DefaultMidiChannel;
    // Another channel number would turn the controller into a different kind of message.
    if (channel < 0 || channel >= midi::kChannelCount) return;
    send(midi::status(midi::kController, channel), midi::kMainVolumeController,
         context_.MidiMainVolume);
}

void MidiSetup::checkMidiOutBehind() {
    // The notice is posted only when it is not already showing, so a call at display rate does not
    // emit it again each frame.
    if (!midiOut_.isBehind()) {
        takeBackStatus(midiOutBehindText());
    } else if (shownStatus_ != midiOutBehindText()) {
        showStatus(midiOutBehindText());
    }
}

// Data bytes are clamped and a status that is not a byte is skipped, so a corrupt setting can
// never go out as some other message.
void MidiSetup::send(int status, int data1, int data2) {
    if (status < 0 || status > 255) return;
    // For example, a data1 of 200 goes out as 127 and a data1 of -5 goes out as 0.
    midiOut_.send({static_cast<std::uint8_t>(status),
                   static_cast<std::uint8_t>(std::clamp(data1, 0, 127)),
                   static_cast<std::uint8_t>(std::clamp(data2, 0, 127))});
}

void MidiSetup::showStatus(const QString& text) {
    shownStatus_ = text;
    emit events_.midiStatusText(text);
}

// The notice stays in the status bar: once its port opens it would tell the user something false.
void MidiSetup::takeBackStatus(const QString& notice) {
    // For example, with "MIDI Out is behind" showing, taking back the MIDI In notice leaves it in
    // place.
    if (shownStatus_ == notice) showStatus(QString());
}

}  // namespace oq
