#include "metronome/metronome.h"

#include "base/midi_bytes.h"
#include "base/text_values.h"
#include "components/midi/midi_port.h"
#include "components/settings/settings_store.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

#include <QCoreApplication>
#include <algorithm>

namespace oq {

namespace {

const QString kDefaults = QStringLiteral("Defaults");
const QString kSoundKey = QStringLiteral("MetronomeSound");
constexpr int kPercussionChannel = 9;

std::uint8_t DataByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

}  // namespace

Metronome::Metronome(Context& context, SettingsStore& settings, MidiOutputPort& midiOut,
                     ProgramEvents& events, QObject* parent)
    : QObject(parent), context_(context), settings_(settings), midiOut_(midiOut), events_(events) {
    soundOn_ =
        StrictBoolean(settings.value(kDefaults, kSoundKey, BooleanText(true))).value_or(true);
    flashEnd_.setSingleShot(true);
    flashEnd_.setInterval(kFlashTime);
    connect(&flashEnd_, &QTimer::timeout, this, [this] { emit events_.metronomeFlash(false); });
    connect(&events, &ProgramEvents::startupDefaultsChanged, this, &Metronome::ShareBeatNote);
}

Metronome::~Metronome() {
    beats_.Stop();
}

QString Metronome::TempoText(int beatsPerMinute) {
    return QCoreApplication::translate("oq::Metronome", "Metronome Speed = ") +
           QString::number(beatsPerMinute) +
           QCoreApplication::translate("oq::Metronome", " beats per minute");
}

void Metronome::SetTempo(int beatsPerMinute) {
    emit events_.statusText(TempoText(beatsPerMinute));
    interval_ = std::chrono::milliseconds(MetronomeIntervalMs(beatsPerMinute));
    if (beats_.running()) beats_.ChangeInterval(interval_);
}

void Metronome::SwitchChanged(int position) {
    if (position == 1 && !beats_.running()) {
        ShareBeatNote();
        beats_.Start(interval_);
    } else if (position == 0 && beats_.running()) {
        beats_.Stop();
    }
    if (position == 0 || position == 1) emit events_.metronomeRunning(position == 1);
}

void Metronome::SetRunning(bool running) {
    SwitchChanged(running ? 1 : 0);
}

void Metronome::SetSound(bool on) {
    context_.MetronomeVelocity =
        on ? LenientNumber(settings_.value(kDefaults, QStringLiteral("DefaultMetronomeVelocity"),
                                           NumberText(120)))
           : 0;
    settings_.setValue(kDefaults, kSoundKey, BooleanText(on));
    soundOn_ = on;
    ShareBeatNote();
}

void Metronome::ShareBeatNote() {
    beatNote_ = context_.DefaultMetronomeNote;
    beatVelocity_ = context_.MetronomeVelocity;
}

void Metronome::Beat(BeatThread::Clock::time_point due) {
    const int velocity = soundOn_.load() ? beatVelocity_.load() : 0;
    // A note-on on the percussion channel; with the sound off it sounds nothing.
    midiOut_.sendAt(
        {static_cast<std::uint8_t>(midi::Status(midi::kNoteOn, kPercussionChannel)),
         DataByte(beatNote_.load()), DataByte(velocity)},
        std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch()).count());
    QMetaObject::invokeMethod(this, &Metronome::Flash, Qt::QueuedConnection);
}

void Metronome::Flash() {
    // The preferences dialog may have changed the note or the velocity since the last beat.
    ShareBeatNote();
    emit events_.metronomeFlash(true);
    flashEnd_.start();
}

}  // namespace oq
