#include "engine/input_dispatcher.h"

#include "base/midi_bytes.h"
#include "components/audio/audio_engine.h"
#include "components/prompts/prompts.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

#include <QDir>
#include <QFileInfo>

#include <thread>
#include <utility>

namespace oq {

namespace {
// How often the window takes the real-time side's notices: pad lights and keys follow within it.
constexpr int kNoticeIntervalMs = 5;
}  // namespace

InputDispatcher::InputDispatcher(Context& context, ProgramEvents& events, AudioEngine& audio,
                                 MidiOutputPort& midiOut, Prompts& prompts, QObject* parent)
    : QObject(parent),
      context_(context),
      events_(events),
      audio_(audio),
      prompts_(prompts),
      live_(audio.mixer(), tables_, midiOut) {
    audio_.setRenderer(&live_);
    context_.NoteSlots.setEditListener([this] { editSeen(); });
    connect(&audio_, &AudioEngine::stopped, this, &InputDispatcher::afterStop);
    connect(&audio_.channels(), &WaveChannels::loaded, this, [this] { publish(false); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &InputDispatcher::fileChangedOnDisk);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            &InputDispatcher::fileChangedOnDisk);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Without a device that renders, MIDI In from the port's thread is played here, against
        // the table as it is now.
        if (synchronous_ && live_.midiInWaiting()) {
            publishPendingEdit();
            live_.dispatchNow();
        }
        showNotices();
    });
    timer_.start(kNoticeIntervalMs);
    // The real-time side starts from the table as it is; from here on edits are published.
    publish(false);
}

InputDispatcher::~InputDispatcher() {
    context_.NoteSlots.setEditListener(nullptr);
    // The output stops before the live side goes: its callback may be inside it.
    disconnect(&audio_, nullptr, this, nullptr);
    if (audio_.renderer() == &live_) audio_.setRenderer(nullptr);
}

std::int64_t InputDispatcher::now() const {
    const AudioOutputDevice* device = audio_.outputDevice();
    return device ? device->clockNs() : steadyNowNs();
}

void InputDispatcher::post(const LiveEvent& event) {
    publishPendingEdit();
    if (!live_.postFromWindow(event)) return;  // a full queue: the window is far behind
    if (synchronous_) {
        live_.dispatchNow();
        showNotices();
    }
}

void InputDispatcher::ProcessInputData(int status, int note, int velocity) {
    if (!isSlot(note)) return;
    LiveEvent event;
    event.status = static_cast<std::uint8_t>(status & 0xFF);
    event.note = static_cast<std::uint8_t>(note);
    event.velocity = static_cast<std::uint8_t>(velocity & 0x7F);
    event.timeNs = now();
    post(event);
}

void InputDispatcher::receive(const ShortMessage& message, std::int64_t timeNs) noexcept {
    if (!playsPads(message)) return;
    LiveEvent event;
    event.fromMidiIn = true;
    event.status = message.status;
    event.note = message.data1;
    event.velocity = message.data2;
    event.timeNs = timeNs;
    // Without a device that renders, a message that came on this thread is played at once; one
    // from another thread waits for the timer.
    const bool playNow = synchronous_ && std::this_thread::get_id() == owner_;
    if (playNow) publishPendingEdit();
    if (!live_.postFromMidiIn(event)) return;  // a full queue: the real-time side is stalled
    if (playNow) {
        live_.dispatchNow();
        showNotices();
    }
}

void InputDispatcher::midiInput(int status, int note, int velocity) {
    if (!playsPads(ShortMessage{static_cast<std::uint8_t>(status & 0xFF),
                                static_cast<std::uint8_t>(note & 0x7F),
                                static_cast<std::uint8_t>(velocity & 0x7F)}))
        return;
    LiveEvent event;
    event.fromMidiIn = true;
    event.status = static_cast<std::uint8_t>(status & 0xFF);
    event.note = static_cast<std::uint8_t>(note);
    event.velocity = static_cast<std::uint8_t>(velocity & 0x7F);
    event.timeNs = now();
    publishPendingEdit();
    if (!live_.postFromMidiIn(event)) return;
    if (synchronous_) {
        live_.dispatchNow();
        showNotices();
    }
}

void InputDispatcher::StopWave(int note) {
    if (!isSlot(note)) return;
    LiveEvent event;
    event.kind = LiveEvent::StopPad;
    event.note = static_cast<std::uint8_t>(note);
    event.timeNs = now();
    context_.NoteSlots.edit(note).WavePlaying = false;
    post(event);
}

void InputDispatcher::AllWaveSoundsOff() {
    LiveEvent event;
    event.kind = LiveEvent::StopAllPads;
    event.timeNs = now();
    post(event);
}

void InputDispatcher::tableEdited() {
    publish(false);
}

// The table tells of an edit before it is written: the new table is published once the event
// that edits it is done, however many fields it writes.
void InputDispatcher::editSeen() {
    if (std::exchange(editPending_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            editPending_ = false;
            publish(false);
        },
        Qt::QueuedConnection);
}

// An edit made in the event that plays a note is part of what the note plays; without one, the
// table the real-time side has is already the newest.
void InputDispatcher::publishPendingEdit() {
    if (editPending_) publish(false);
}

void InputDispatcher::tableReplaced() {
    // The channels may have let go of their files (New, the defaults): each is handed its file
    // again where it does not hold it.
    requested_.fill(QString());
    publish(true);
}

void InputDispatcher::publish(bool replaced) {
    decodeAhead();
    auto table = std::make_unique<LiveTable>();
    if (replaced) ++replacement_;
    table->replacement = replacement_;
    for (int note = 0; note < kSlotCount; ++note) {
        const NoteSlot& slot = context_.NoteSlots[note];
        table->notes[note] = readLiveSlot(slot);
        table->wavePlaying[note] = slot.WavePlaying.value();
    }
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        const std::size_t pad = static_cast<std::size_t>(note - kFirstPad);
        const QString& path = context_.NoteSlots[note].WaveFileName;
        const WaveChannel& channel = audio_.channels().channel(note);
        PadSoundState state = PadSoundState::None;
        if (table->notes[note].wave.assigned) {
            if (channel.isDecoding()) {
                state = PadSoundState::Decoding;
            } else if (!path.isEmpty() && channel.sound() && channel.fileName() == path) {
                state = PadSoundState::Ready;
                table->sounds[pad] = channel.sound();
            } else {
                state = PadSoundState::Failed;
            }
        }
        table->soundStates[pad] = state;
    }
    // Nothing the real-time side reads changed: the table it has stays.
    const LiveTable& newest = tables_.newest();
    if (!replaced && newest.replacement == table->replacement && newest.notes == table->notes &&
        newest.sounds == table->sounds && newest.soundStates == table->soundStates) {
        return;
    }
    tables_.publish(std::move(table));
    if (synchronous_) {
        live_.dispatchNow();
        showNotices();
    }
}

void InputDispatcher::decodeAhead() {
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        const NoteSlot& slot = context_.NoteSlots[note];
        const std::size_t pad = static_cast<std::size_t>(note - kFirstPad);
        const QString& path = slot.WaveFileName;
        const bool wanted = slot.WaveAssigned.value() && !path.isEmpty();
        if (!wanted || requested_[pad] == path) continue;
        requested_[pad] = path;
        WaveChannel& channel = audio_.channels().channel(note);
        // A file the channel holds or decodes already (Open and Select Wave File hand it over).
        if (channel.fileName() != path) channel.load(path);
        const QFileInfo info(path);
        if (info.isFile()) watcher_.addPath(path);
        if (info.absoluteDir().exists()) watcher_.addPath(info.absolutePath());
    }
}

// A pad's file changed, appeared or went: its channel reads it afresh (a file unchanged since
// it was decoded comes from the cache), and the real-time side plays the new sound from the next
// press. A folder's change matters to a pad whose file could not be read, once it is there.
void InputDispatcher::fileChangedOnDisk(const QString& path) {
    bool reloaded = false;
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        const QString& file = requested_[static_cast<std::size_t>(note - kFirstPad)];
        if (file.isEmpty()) continue;
        const QFileInfo info(file);
        WaveChannel& channel = audio_.channels().channel(note);
        if (file != path) {
            const bool missing = !channel.sound() && !channel.isDecoding();
            if (info.absolutePath() != path || !missing || !info.isFile()) continue;
        }
        channel.load(file);
        if (info.isFile()) watcher_.addPath(file);  // a file replaced by a rename is watched anew
        reloaded = true;
    }
    if (reloaded) publish(false);
}

void InputDispatcher::showNotices() {
    LiveNotice notice;
    while (live_.takeNotice(notice)) {
        if (notice.replacement != replacement_) continue;
        switch (notice.kind) {
            case LiveNotice::Playing:
                context_.NoteSlots.edit(notice.note).WavePlaying = notice.on;
                emit wavePlayingChanged(notice.note, notice.on);
                break;
            case LiveNotice::KeyShown:
                emit events_.keyShown(notice.note, notice.on);
                break;
            case LiveNotice::StartFailed:
                reportFailure(notice.note);
                break;
        }
    }
    tables_.collect([this] { return audio_.mixer().generationsInUse(); });
}

// In a message box once the current event is done, so a note being handled never waits for
// it; while a pad's box is up, that pad's further failures add no second box.
void InputDispatcher::reportFailure(int note) {
    if (!isPad(note)) return;
    bool& reported = failureReported_[static_cast<std::size_t>(note - kFirstPad)];
    if (reported) return;
    reported = true;
    const NoteSlot& slot = context_.NoteSlots[note];
    QString text = tr("Problem playing specified audio file\n\nPad note %1: %2")
                       .arg(note)
                       .arg(slot.WaveFileName);
    const WaveChannel& channel = audio_.channels().channel(note);
    const QString reason = channel.lastError();
    if (!reason.isEmpty()) text += u'\n' + reason;
    QMetaObject::invokeMethod(
        this,
        [this, note, text] {
            prompts_.message(notice(text, PromptIcon::Critical));
            failureReported_[static_cast<std::size_t>(note - kFirstPad)] = false;
        },
        Qt::QueuedConnection);
}

void InputDispatcher::afterStop() {
    live_.cutOff();
    showNotices();
    tables_.collectWhileStopped();
}

}  // namespace oq
