/*
 * Maps the MIDI system setting between its settings text, the dialog's name and the enum, and
 * decides whether JACK or the ALSA sequencer can be used now. Automatic is settled by
 * resolveMidiSystem, which asks midiSystemPresent about JACK first, so JACK wins whenever its
 * server runs; midiSystemNote explains the outcome.
 */
#include "components/midi/midi_system.h"

#include "components/servers/jack_probe.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <vector>

namespace oq {

namespace {

// Asks RtMidi afresh on each call which APIs this build of the library holds; a system left out
// counts as absent even when its server or device is there.
bool compiled(RtMidi::Api api) {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

}  // namespace

MidiSystem midiSystemFromText(const QString& text) {
    // Trimmed and case-insensitive, so " jack " gives Jack; any other text, including the empty
    // text midiSystemText writes for Automatic, gives Automatic.
    const QString name = text.trimmed();
    if (name.compare(QLatin1String("JACK"), Qt::CaseInsensitive) == 0) return MidiSystem::Jack;
    if (name.compare(QLatin1String("ALSA"), Qt::CaseInsensitive) == 0) return MidiSystem::Alsa;
    return MidiSystem::Automatic;
}

QString midiSystemText(MidiSystem system) {
    switch (system) {
        case MidiSystem::Jack:
            return QStringLiteral("JACK");
        case MidiSystem::Alsa:
            return QStringLiteral("ALSA");
        case MidiSystem::Automatic:
            break;
    }
    return QString();
}

QString midiSystemChoiceName(MidiSystem system) {
    return system == MidiSystem::Automatic
               ? QCoreApplication::translate("oq::MidiSystem", "Automatic")
               : midiSystemText(system);
}

// Without its device file the ALSA sequencer is not tried at all: RtMidi would only print a
// complaint and throw.
bool midiSystemPresent(MidiSystem system) {
    switch (system) {
        case MidiSystem::Jack:
            return compiled(RtMidi::UNIX_JACK) && jackServerRunning();
        case MidiSystem::Alsa:
            return compiled(RtMidi::LINUX_ALSA) &&
                   QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
        case MidiSystem::Automatic:
            break;
    }
    // resolveMidiSystem never returns Automatic, so this recursion ends after one step: with no
    // JACK server but /dev/snd/seq present it becomes Alsa and reports true.
    return midiSystemPresent(resolveMidiSystem(system));
}

MidiSystem resolveMidiSystem(MidiSystem system) {
    if (system != MidiSystem::Automatic) return system;
    return midiSystemPresent(MidiSystem::Jack) ? MidiSystem::Jack : MidiSystem::Alsa;
}

QString midiSystemNote(MidiSystem system) {
    const MidiSystem resolved = resolveMidiSystem(system);
    if (midiSystemPresent(resolved)) {
        if (system != MidiSystem::Automatic) return QString();
        return QCoreApplication::translate("oq::MidiSystem", "Uses %1 now")
            .arg(midiSystemText(resolved));
    }
    // With nothing present Automatic resolves to Alsa and reaches the last, combined text.
    if (system == MidiSystem::Jack)
        return QCoreApplication::translate("oq::MidiSystem", "no JACK server runs");
    if (system == MidiSystem::Alsa)
        return QCoreApplication::translate("oq::MidiSystem", "there is no ALSA sequencer");
    return QCoreApplication::translate("oq::MidiSystem",
                                       "no JACK server runs and there is no ALSA sequencer");
}

}  // namespace oq
