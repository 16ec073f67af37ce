/*
 * Plays the metronome through MIDI Out. Each beat from a BeatThread becomes a note-on on the
 * percussion channel, timed for its due time, and can optionally be framed by MIDI clock with
 * Start and Stop. The beat can also follow a Link session's tempo. The user-interface thread sets
 * the switches, note and velocity in atomics that beat() reads on the beat thread. Each beat
 * queues flash() back to the user-interface thread. The switches are kept under "Defaults" in the
 * settings store.
 */
#include "metronome/metronome.h"

#include "base/midi_bytes.h"
#include "base/text_values.h"
#include "components/midi/midi_port.h"
#include "components/settings/settings_store.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace oq {

namespace {

const QString kDefaults = QStringLiteral("Defaults");
const QString kSoundKey = QStringLiteral("MetronomeSound");
const QString kLinkKey = QStringLiteral("MetronomeLink");
const QString kClockKey = QStringLiteral("MetronomeMidiClock");
constexpr int kPercussionChannel = 9;
// MIDI's real-time messages: the clock, 24 a quarter note, and the transport.
constexpr std::uint8_t kClock = 0xF8;
constexpr std::uint8_t kStart = 0xFA;
constexpr std::uint8_t kStop = 0xFC;
constexpr int kClocksPerBeat = 24;

// Out-of-range values are clamped so a data byte never sets the status bit: 200 becomes 127 and -5
// becomes 0.
std::uint8_t dataByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

// A missing or unreadable value reads as off.
bool storedSwitch(const SettingsStore& settings, const QString& key) {
    return strictBoolean(settings.value(kDefaults, key, booleanText(false))).value_or(false);
}

// A session's tempo as the tempo control can show it.
int shownTempo(double beatsPerMinute) {
    // A peer's 133.3 becomes 133, then the result is kept within the tempo control's limits.
    return std::clamp(static_cast<int>(std::lround(beatsPerMinute)), Metronome::kMinimumTempo,
                      Metronome::kMaximumTempo);
}

}  // namespace

Metronome::Metronome(Context& context, SettingsStore& settings, MidiOutputPort& midiOut,
                     ProgramEvents& events, QObject* parent, LinkSession* link)
    : QObject(parent),
      context_(context),
      settings_(settings),
      midiOut_(midiOut),
      events_(events),
      link_(link) {
    // The sound is the one switch that reads as on when nothing is stored.
    soundOn_ =
        strictBoolean(settings.value(kDefaults, kSoundKey, booleanText(true))).value_or(true);
    clockWanted_ = storedSwitch(settings, kClockKey);
    flashEnd_.setSingleShot(true);
    flashEnd_.setInterval(kFlashTime);
    connect(&flashEnd_, &QTimer::timeout, this, [this] { emit indicatorLit(false); });
    connect(&events, &ProgramEvents::startupDefaultsChanged, this, &Metronome::shareBeatNote);
    if (link_) {
        connect(link_, &LinkSession::peersChanged, this, &Metronome::showLink);
        connect(link_, &LinkSession::tempoChanged, this, &Metronome::followLinkTempo);
        if (storedSwitch(settings, kLinkKey)) setLink(true);
    }
}

// Joins the beat thread so no beat() is still running while the members it uses are destroyed.
Metronome::~Metronome() {
    beats_.stop();
}

QString Metronome::tempoText(int beatsPerMinute) {
    return QCoreApplication::translate("oq::Metronome", "Metronome Speed = ") +
           QString::number(beatsPerMinute) +
           QCoreApplication::translate("oq::Metronome", " beats per minute");
}

QString Metronome::linkText(int peers, double beatsPerMinute) {
    const QString tempo = QString::number(beatsPerMinute, 'f', 2);
    return peers == 1 ? tr("Link: 1 peer, %1 BPM").arg(tempo)
                      : tr("Link: %1 peers, %2 BPM").arg(peers).arg(tempo);
}

void Metronome::setTempo(int beatsPerMinute) {
    emit events_.statusText(tempoText(beatsPerMinute));
    tempo_ = beatsPerMinute;
    // At 120 this gives 500 ms; a stopped metronome keeps the interval for its next start.
    interval_ = std::chrono::milliseconds(metronomeIntervalMs(beatsPerMinute));
    if (beats_.running()) beats_.changeInterval(interval_);
    // A tempo shown because the session has it goes no further: a peer's 133.3 stays 133.3.
    if (linkOn() && shownTempo(link_->tempo()) != beatsPerMinute) link_->setTempo(beatsPerMinute);
}

void Metronome::setLink(bool on) {
    if (!link_) return;
    // The choice is stored even when Link already stands that way.
    settings_.setValue(kDefaults, kLinkKey, booleanText(on));
    if (on == link_->isEnabled()) return;
    if (on) {
        link_->setTempo(tempo_);  // a session of its own starts at the tempo shown
        link_->setEnabled(true);
        beats_.follow(link_);
    } else {
        // The thread leaves the session before the session is disabled.
        beats_.follow(nullptr);
        link_->setEnabled(false);
    }
    showLink();
}

void Metronome::setMidiClock(bool on) {
    settings_.setValue(kDefaults, kClockKey, booleanText(on));
    // The beat thread sends Start or Stop at its next tick, in beat(), not here.
    clockWanted_ = on;
}

void Metronome::showLink() {
    // With Link off, the status is empty text with -1 peers.
    const QString text = linkOn() ? linkText(link_->peers(), link_->tempo()) : QString();
    emit linkStatus(text, linkOn() ? link_->peers() : -1);
    if (!text.isEmpty()) emit events_.statusText(text);
}

void Metronome::followLinkTempo(double beatsPerMinute) {
    if (!linkOn()) return;
    // A session tempo that rounds to the shown one emits nothing; setTempo given the rounded value
    // finds the session already at it and leaves the session's tempo alone.
    if (shownTempo(beatsPerMinute) != tempo_) emit tempoFollowed(shownTempo(beatsPerMinute));
    showLink();
}

void Metronome::switchChanged(int position) {
    // Positions other than 0 and 1 change nothing. The note is shared and the tick count set
    // before the thread starts, so the first beat already uses them: 24 ticks a beat with the
    // clock wanted.
    if (position == 1 && !beats_.running()) {
        shareBeatNote();
        beats_.setTicksPerBeat(clockWanted_.load() ? kClocksPerBeat : 1);
        beats_.start(interval_);
    } else if (position == 0 && beats_.running()) {
        beats_.stop();
        // After the last clock, which may still wait for its time in MIDI Out's queue.
        if (clockStarted_) send(kStop, 0, 0, {});
        // This runs only after the join, so beat() can no longer change clockStarted_ alongside
        // it.
        clockStarted_ = false;
    }
    // Emitted on every 0 or 1, even when the state was already that way.
    if (position == 0 || position == 1) emit runningChanged(position == 1);
}

void Metronome::setRunning(bool running) {
    switchChanged(running ? 1 : 0);
}

void Metronome::setSound(bool on) {
    // The stored velocity is used, or 120 when none is stored; 0 when the sound is off.
    context_.MetronomeVelocity =
        on ? lenientNumber(settings_.value(kDefaults, QStringLiteral("DefaultMetronomeVelocity"),
                                           numberText(120)))
           : 0;
    settings_.setValue(kDefaults, kSoundKey, booleanText(on));
    soundOn_ = on;
    shareBeatNote();
}

void Metronome::shareBeatNote() {
    beatNote_ = context_.DefaultMetronomeNote;
    beatVelocity_ = context_.MetronomeVelocity;
}

void Metronome::send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2,
                     BeatThread::Clock::time_point due) {
    // The due time is passed as nanoseconds on the steady clock.
    midiOut_.sendAt(
        {status, data1, data2},
        std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch()).count());
}

void Metronome::beat(BeatThread::Clock::time_point due, bool onBeat) {
    // The clock starts on a beat and stops at the next tick after it was switched off.
    const bool clockWanted = clockWanted_.load();
    if (clockStarted_ && !clockWanted) {
        send(kStop, 0, 0, due);
        clockStarted_ = false;
    } else if (onBeat && clockWanted && !clockStarted_) {
        send(kStart, 0, 0, due);
        clockStarted_ = true;
    }
    // Ticks go to 24 as soon as the clock is wanted, but clocks are sent only once Start has gone
    // out on a beat; after a Stop it drops back to one tick a beat.
    beats_.setTicksPerBeat(clockStarted_ || clockWanted ? kClocksPerBeat : 1);
    // Every tick sends a clock, beats included, and Start goes out first at the same due time.
    if (clockStarted_) send(kClock, 0, 0, due);
    if (!onBeat) return;
    const int velocity = soundOn_.load() ? beatVelocity_.load() : 0;
    // A note-on on the percussion channel; with the sound off it sounds nothing.
    send(static_cast<std::uint8_t>(midi::status(midi::kNoteOn, kPercussionChannel)),
         dataByte(beatNote_.load()), dataByte(velocity), due);
    // The timer and the signal belong to the user-interface thread, so the flash is queued there.
    QMetaObject::invokeMethod(this, &Metronome::flash, Qt::QueuedConnection);
}

void Metronome::flash() {
    // The preferences dialog may have changed the note or the velocity since the last beat.
    shareBeatNote();
    emit indicatorLit(true);
    // Each beat restarts the single-shot timer, and the light goes out kFlashTime after the latest
    // beat.
    flashEnd_.start();
}

}  // namespace oq
