/*
 * Mirrors a PulseAudio server's sinks as playback lines and its sources as recording lines.
 * libpulse calls back on its threaded main loop, and each result is handed through post to the Qt
 * thread. There known_ keeps the latest copy of each line, and publish sorts and stores one kind
 * at a time. Once the context is ready, the code subscribes to sink and source events and lists
 * both kinds. writeLine counts the writes still unanswered, so that older server state does not
 * move a line back; the last answer fetches the line anew.
 */
#include "components/soundcard_mixer/pulse_soundcard_mixer.h"

#include "components/servers/pulse_probe.h"

#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace oq {

namespace {

// Sinks keep the server's index as their id; sources are told apart by a bit of their own.
constexpr quint32 kRecordingIds = 0x40000000;

// Sink 3 keeps id 3 while source 3 gets 3 with the recording bit set, so the two stay apart in
// known_.
quint32 idOf(SoundcardLineKind kind, quint32 index) {
    return kind == SoundcardLineKind::Playback ? index : (index | kRecordingIds);
}

// listing_ holds one partial listing per kind, playback in slot 0.
std::size_t slot(SoundcardLineKind kind) {
    return kind == SoundcardLineKind::Playback ? 0 : 1;
}

// Sinks are never monitors; a source that monitors a sink is marked so publish can sort it after
// the real inputs.
bool isMonitor(const pa_sink_info&) {
    return false;
}
bool isMonitor(const pa_source_info& info) {
    return info.monitor_of_sink != PA_INVALID_INDEX;
}
// kindOf chooses by pointer type alone, so it works on the null info that ends a listing.
constexpr SoundcardLineKind kindOf(const pa_sink_info*) {
    return SoundcardLineKind::Playback;
}
constexpr SoundcardLineKind kindOf(const pa_source_info*) {
    return SoundcardLineKind::Recording;
}

}  // namespace

// Clamps to 0..kMaxVolume and scales to PA_VOLUME_NORM, rounding up so that a nonzero volume never
// becomes server silence. The 64-bit product keeps the multiplication from overflowing.
quint32 PulseSoundcardMixer::toServerVolume(int volume) {
    const auto clamped = static_cast<quint64>(std::clamp(volume, 0, kMaxVolume));
    return static_cast<quint32>((clamped * PA_VOLUME_NORM + kMaxVolume - 1) / kMaxVolume);
}

int PulseSoundcardMixer::fromServerVolume(quint32 volume) {
    // Above 100 % (a boosted line) shows as the top of the scale.
    return static_cast<int>(
        std::min<quint64>(static_cast<quint64>(volume) * kMaxVolume / PA_VOLUME_NORM, kMaxVolume));
}

PulseSoundcardMixer::PulseSoundcardMixer(QObject* parent) : SoundcardMixer(parent) {}

// Callbacks are cleared and the context released under the loop's lock, so the loop thread is not
// inside a callback meanwhile; only then is the loop stopped and freed.
PulseSoundcardMixer::~PulseSoundcardMixer() {
    if (loop_ == nullptr) return;
    if (context_ != nullptr) {
        pa_threaded_mainloop_lock(loop_);
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_threaded_mainloop_unlock(loop_);
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

bool PulseSoundcardMixer::open() {
    // libpulse would start a server of its own where none runs; ask the socket quietly first.
    if (!pulseServerAnswers()) {
        problem_ =
            QCoreApplication::translate("oq::SoundcardMixer", "no PulseAudio server answers");
        return false;
    }
    // The early returns below leave loop_ and possibly context_ set; the destructor frees whatever
    // exists.
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr) return false;
    pa_threaded_mainloop_set_name(loop_, "oq-soundcard");
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Orvelle Quindara");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "orvelle-quindara");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_),
                                            "Orvelle Quindara soundcard", properties);
    pa_proplist_free(properties);
    if (context_ == nullptr) return false;
    pa_context_set_state_callback(context_, &contextChanged, this);
    pa_context_set_subscribe_callback(context_, &serverEvent, this);
    // PA_CONTEXT_NOAUTOSPAWN makes the connect fail rather than start a server. Readiness arrives
    // later in contextChanged, on the loop's thread.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        problem_ = QString::fromUtf8(pa_strerror(pa_context_errno(context_)));
        return false;
    }
    return true;
}

// The queued call runs later on the thread this object lives in, outside the libpulse callback
// that posted it.
void PulseSoundcardMixer::post(std::function<void()> call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void PulseSoundcardMixer::contextChanged(pa_context* context, void* self) {
    auto& mixer = *static_cast<PulseSoundcardMixer*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    // The subscribe answer is not awaited; the two listing requests fill listing_ through
    // gotListEntry.
    if (state == PA_CONTEXT_READY) {
        pa_operation_unref(
            pa_context_subscribe(context,
                                 static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK |
                                                                     PA_SUBSCRIPTION_MASK_SOURCE),
                                 nullptr, nullptr));
        pa_operation_unref(
            pa_context_get_sink_info_list(context, &gotListEntry<pa_sink_info>, self));
        pa_operation_unref(
            pa_context_get_source_info_list(context, &gotListEntry<pa_source_info>, self));
    } else if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        // The error text is read on the loop thread before posting; lost then empties both kinds
        // of lines.
        const QString reason = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
        mixer.post([&mixer, reason] { mixer.lost(reason); });
    }
}

// Builds one line from a sink or source. The description is preferred over the raw name, the
// volume comes from the loudest channel, and pulse's -1..1 balance is scaled to -100..100, but
// only where the channel map can balance.
template <typename Info>
PulseSoundcardMixer::ServerLine PulseSoundcardMixer::fromInfo(const Info& info) {
    ServerLine server;
    server.kind = kindOf(&info);
    server.index = info.index;
    server.monitor = isMonitor(info);
    server.map = info.channel_map;
    SoundcardLine& line = server.line;
    line.id = idOf(server.kind, info.index);
    line.name = QString::fromUtf8(info.description != nullptr ? info.description : info.name);
    line.volume = fromServerVolume(pa_cvolume_max(&info.volume));
    line.hasBalance = pa_channel_map_can_balance(&info.channel_map) != 0;
    if (line.hasBalance) {
        line.balance = static_cast<int>(
            std::lround(pa_cvolume_get_balance(&info.volume, &info.channel_map) * 100));
    }
    line.muted = info.mute != 0;
    return server;
}

template <typename Info>
void PulseSoundcardMixer::gotListEntry(pa_context*, const Info* info, int last, void* self) {
    auto& mixer = *static_cast<PulseSoundcardMixer*>(self);
    // Entries collect in listing_ until the end of the answer (last set, or no info). The whole
    // list is then moved out, which leaves listing_ empty for the next listing, and handed to
    // listed.
    std::vector<ServerLine>& listing = mixer.listing_[slot(kindOf(info))];
    if (last == 0 && info != nullptr) {
        listing.push_back(fromInfo(*info));
        return;
    }
    mixer.post([&mixer, kind = kindOf(info), lines = std::exchange(listing, {})] {
        mixer.listed(kind, lines);
    });
}

template <typename Info>
void PulseSoundcardMixer::gotLine(pa_context*, const Info* info, int last, void* self) {
    if (last != 0 || info == nullptr) return;  // the end of the answer, or the line went
    auto& mixer = *static_cast<PulseSoundcardMixer*>(self);
    mixer.post([&mixer, line = fromInfo(*info)] { mixer.arrived(line); });
}

// The caller holds the loop: serverEvent already runs on the loop's thread, and writeAnswered
// takes the lock around this call.
void PulseSoundcardMixer::askForLine(SoundcardLineKind kind, quint32 index) {
    pa_operation* operation =
        kind == SoundcardLineKind::Playback
            ? pa_context_get_sink_info_by_index(context_, index, &gotLine<pa_sink_info>, this)
            : pa_context_get_source_info_by_index(context_, index, &gotLine<pa_source_info>, this);
    if (operation != nullptr) pa_operation_unref(operation);
}

void PulseSoundcardMixer::serverEvent(pa_context*, pa_subscription_event_type_t event,
                                      quint32 index, void* self) {
    auto& mixer = *static_cast<PulseSoundcardMixer*>(self);
    // Only sink and source events matter; new and change events fetch the line anew, and a removal
    // drops it by id.
    const int facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if (facility != PA_SUBSCRIPTION_EVENT_SINK && facility != PA_SUBSCRIPTION_EVENT_SOURCE) return;
    const SoundcardLineKind kind = facility == PA_SUBSCRIPTION_EVENT_SINK
                                       ? SoundcardLineKind::Playback
                                       : SoundcardLineKind::Recording;
    if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
        mixer.post([&mixer, id = idOf(kind, index)] { mixer.removed(id); });
    } else {
        mixer.askForLine(kind, index);
    }
}

// Answers are taken in the order the writes were sent, so the oldest id in writesSent_ is the line
// being answered.
void PulseSoundcardMixer::written(pa_context*, int, void* self) {
    auto& mixer = *static_cast<PulseSoundcardMixer*>(self);
    if (mixer.writesSent_.empty()) return;
    const quint32 id = mixer.writesSent_.front();
    mixer.writesSent_.pop_front();
    mixer.post([&mixer, id] { mixer.writeAnswered(id); });
}

void PulseSoundcardMixer::writeLine(SoundcardLineKind kind, const SoundcardLine& line,
                                    LineSetting setting) {
    // Only lines the server has listed are written. The local copy takes the new values at once.
    auto found = known_.find(line.id);
    if (found == known_.end() || context_ == nullptr) return;
    Known& known = found->second;
    known.server.line = line;
    const quint32 index = known.server.index;
    const bool playback = kind == SoundcardLineKind::Playback;
    pa_threaded_mainloop_lock(loop_);
    pa_operation* operation = nullptr;
    if (setting == LineSetting::Mute) {
        operation =
            playback
                ? pa_context_set_sink_mute_by_index(context_, index, line.muted, &written, this)
                : pa_context_set_source_mute_by_index(context_, index, line.muted, &written, this);
    } else {
        // The balance is set on the louder side's volume, so the two settings never fight.
        pa_cvolume volume;
        // All channels start at the volume. balance / 100 gives pulse's -1..1 scale, so -20
        // becomes -0.2.
        pa_cvolume_set(&volume, known.server.map.channels, toServerVolume(line.volume));
        if (line.hasBalance)
            pa_cvolume_set_balance(&volume, &known.server.map, line.balance / 100.0f);
        operation =
            playback
                ? pa_context_set_sink_volume_by_index(context_, index, &volume, &written, this)
                : pa_context_set_source_volume_by_index(context_, index, &volume, &written, this);
    }
    // Only a write that was actually sent is counted, so each counted write is matched by one call
    // to written.
    if (operation != nullptr) {
        writesSent_.push_back(line.id);
        ++known.writesUnderway;
        pa_operation_unref(operation);
    }
    pa_threaded_mainloop_unlock(loop_);
}

void PulseSoundcardMixer::listed(SoundcardLineKind kind, const std::vector<ServerLine>& lines) {
    // A full listing replaces every known line of its kind, which drops lines that went away and
    // resets their write counts.
    std::erase_if(known_, [kind](const auto& entry) { return entry.second.server.kind == kind; });
    for (const ServerLine& line : lines) known_[line.line.id].server = line;
    publish(kind);
}

void PulseSoundcardMixer::arrived(const ServerLine& line) {
    Known& known = known_[line.line.id];
    // While writes are underway, server state that may predate them is ignored; writeAnswered
    // fetches the line once the last write is answered.
    if (known.writesUnderway > 0) return;
    known.server = line;
    publish(line.kind);
}

void PulseSoundcardMixer::removed(quint32 id) {
    auto found = known_.find(id);
    if (found == known_.end()) return;
    const SoundcardLineKind kind = found->second.server.kind;
    known_.erase(found);
    publish(kind);
}

void PulseSoundcardMixer::writeAnswered(quint32 id) {
    auto found = known_.find(id);
    // Two quick writes put writesUnderway at 2. The first answer brings it to 1 and returns; the
    // second brings it to 0 and asks for the line.
    if (found == known_.end() || --found->second.writesUnderway > 0) return;
    // What the server made of the last write (its rounding, or a change made meanwhile).
    pa_threaded_mainloop_lock(loop_);
    askForLine(found->second.server.kind, found->second.server.index);
    pa_threaded_mainloop_unlock(loop_);
}

void PulseSoundcardMixer::publish(SoundcardLineKind kind) {
    std::vector<const ServerLine*> order;
    for (const auto& [id, known] : known_) {
        if (known.server.kind == kind) order.push_back(&known.server);
    }
    // Real devices come before monitors, and each group is in server index order.
    std::stable_sort(order.begin(), order.end(), [](const ServerLine* a, const ServerLine* b) {
        return std::tie(a->monitor, a->index) < std::tie(b->monitor, b->index);
    });
    std::vector<SoundcardLine> lines;
    for (const ServerLine* server : order) lines.push_back(server->line);
    storeLines(kind, std::move(lines));
}

void PulseSoundcardMixer::lost(const QString& reason) {
    // The reason becomes problem(), and both kinds are published empty.
    problem_ = reason;
    known_.clear();
    publish(SoundcardLineKind::Playback);
    publish(SoundcardLineKind::Recording);
}

}  // namespace oq
