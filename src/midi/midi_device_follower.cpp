#include "midi/midi_device_follower.h"

#include "components/midi/midi_device_watcher.h"
#include "components/midi/midi_port.h"
#include "engine/note_slots.h"
#include "midi/midi_setup.h"

#include <QStringList>

namespace oq {

namespace {

enum class Step { Nothing, Close, Reopen, MoveAlong };

// What one port needs, given the device chosen for it, the index the program keeps for that
// device and the device found missing at the last look. Updates the last two.
template <class Port>
Step decide(const Port& port, const QString& chosen, int& chosenIndex, QString& missing) {
    if (chosen.isEmpty()) {
        missing.clear();
        return Step::Nothing;
    }
    const int index = static_cast<int>(port.deviceNames().indexOf(chosen));
    if (index < 0) {
        if (missing == chosen) return Step::Nothing;
        missing = chosen;
        return Step::Close;
    }
    const bool returned = missing == chosen;
    missing.clear();
    // Opened by the program on the chosen index, which now names another device.
    const bool renumbered =
        port.isOpen() && port.deviceIndex() == chosenIndex && index != chosenIndex;
    if (!returned && !renumbered) return Step::Nothing;
    chosenIndex = index;
    return returned ? Step::Reopen : Step::MoveAlong;
}

}  // namespace

MidiDeviceFollower::MidiDeviceFollower(MidiSetup& midiSetup, MidiDeviceWatcher& watcher,
                                       QObject* parent)
    : QObject(parent), midiSetup_(midiSetup) {
    backNoticeTimer_.setSingleShot(true);
    backNoticeTimer_.setInterval(kBackNoticeMilliseconds);
    connect(&backNoticeTimer_, &QTimer::timeout, this, &MidiDeviceFollower::forgetReturns);
    connect(&watcher, &MidiDeviceWatcher::devicesChanged, this, &MidiDeviceFollower::follow);
    watcher.watch();
}

void MidiDeviceFollower::follow() {
    followPort(midiSetup_.midiIn(), midiSetup_.chosenMidiInDevice(),
               midiSetup_.devices().MidiInDevice, in_, &MidiSetup::OpenMidiInPort,
               &MidiSetup::CloseMidiInPort);
    followPort(midiSetup_.midiOut(), midiSetup_.chosenMidiOutDevice(),
               midiSetup_.devices().MidiOutDevice, out_, &MidiSetup::OpenMidiOutPort,
               &MidiSetup::CloseMidiOutPort);
    showNotice();
    emit devicesChanged();
}

template <class Port>
void MidiDeviceFollower::followPort(Port& port, const QString& chosen, int& chosenIndex,
                                    Followed& followed, void (MidiSetup::*open)(),
                                    void (MidiSetup::*close)()) {
    switch (decide(port, chosen, chosenIndex, followed.missing)) {
        case Step::Nothing:
            break;
        case Step::Close:
            followed.back.clear();
            (midiSetup_.*close)();
            break;
        case Step::Reopen:
            // A device that refuses to open says so through the port's own notice instead.
            (midiSetup_.*open)();
            if (port.isOpen()) {
                followed.back = chosen;
                backNoticeTimer_.start();
            }
            break;
        case Step::MoveAlong:
            (midiSetup_.*open)();
            break;
    }
}

void MidiDeviceFollower::forgetReturns() {
    in_.back.clear();
    out_.back.clear();
    showNotice();
}

// One text for both ports, so a notice about one never hides what is true of the other.
void MidiDeviceFollower::showNotice() {
    QStringList parts;
    const auto describe = [&parts](const QString& port, const Followed& followed) {
        if (!followed.missing.isEmpty())
            parts.append(tr("%1 device \"%2\" is gone").arg(port, followed.missing));
        if (!followed.back.isEmpty())
            parts.append(tr("%1 device \"%2\" is back").arg(port, followed.back));
    };
    describe(tr("MIDI In"), in_);
    describe(tr("MIDI Out"), out_);
    const QString notice = parts.join(QStringLiteral("; "));
    if (notice == shownNotice_) return;
    if (notice.isEmpty()) {
        midiSetup_.takeBackStatus(shownNotice_);
    } else {
        midiSetup_.showStatus(notice);
    }
    shownNotice_ = notice;
}

}  // namespace oq
