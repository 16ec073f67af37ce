/*
 * Drives a soundcard's ALSA simple mixer as a SoundcardMixer. open attaches to a control device,
 * loads its elements and watches the mixer's poll descriptors with socket notifiers. Each wake-up
 * lets ALSA handle its events and rereads every line. readLines gives each active element an even
 * id from its position: its playback line gets that id and its capture line the next odd one.
 * writeLine finds the element again by halving the id, and the Side tables let playback and
 * capture share one code path.
 */
#include "components/soundcard_mixer/alsa_soundcard_mixer.h"

#include <alsa/asoundlib.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

// The simple-mixer calls of one side of an element: playback or capture.
struct Side {
    int (*hasVolume)(snd_mixer_elem_t*);
    int (*isMono)(snd_mixer_elem_t*);
    int (*hasChannel)(snd_mixer_elem_t*, snd_mixer_selem_channel_id_t);
    int (*range)(snd_mixer_elem_t*, long*, long*);
    int (*get)(snd_mixer_elem_t*, snd_mixer_selem_channel_id_t, long*);
    int (*set)(snd_mixer_elem_t*, snd_mixer_selem_channel_id_t, long);
    int (*setAll)(snd_mixer_elem_t*, long);
    int (*hasSwitch)(snd_mixer_elem_t*);
    int (*getSwitch)(snd_mixer_elem_t*, snd_mixer_selem_channel_id_t, int*);
    int (*setSwitchAll)(snd_mixer_elem_t*, int);
};

// Both tables list the same calls in the same field order, one set for playback and one for
// capture.
constexpr Side kPlayback{
    snd_mixer_selem_has_playback_volume,     snd_mixer_selem_is_playback_mono,
    snd_mixer_selem_has_playback_channel,    snd_mixer_selem_get_playback_volume_range,
    snd_mixer_selem_get_playback_volume,     snd_mixer_selem_set_playback_volume,
    snd_mixer_selem_set_playback_volume_all, snd_mixer_selem_has_playback_switch,
    snd_mixer_selem_get_playback_switch,     snd_mixer_selem_set_playback_switch_all};
constexpr Side kCapture{
    snd_mixer_selem_has_capture_volume,     snd_mixer_selem_is_capture_mono,
    snd_mixer_selem_has_capture_channel,    snd_mixer_selem_get_capture_volume_range,
    snd_mixer_selem_get_capture_volume,     snd_mixer_selem_set_capture_volume,
    snd_mixer_selem_set_capture_volume_all, snd_mixer_selem_has_capture_switch,
    snd_mixer_selem_get_capture_switch,     snd_mixer_selem_set_capture_switch_all};

const Side& sideOf(SoundcardLineKind kind) {
    return kind == SoundcardLineKind::Playback ? kPlayback : kCapture;
}

// Balance is offered only when a non-mono element has both front channels; otherwise one value
// stands for both sides.
bool hasStereo(const Side& side, snd_mixer_elem_t* element) {
    return side.isMono(element) == 0 && side.hasChannel(element, SND_MIXER_SCHN_FRONT_LEFT) != 0 &&
           side.hasChannel(element, SND_MIXER_SCHN_FRONT_RIGHT) != 0;
}

// Left and right as 0..1 of the element's range; mono elements give one value twice.
std::pair<double, double> sides(const Side& side, snd_mixer_elem_t* element, long min, long max) {
    // A failing get leaves raw at min, which reads as 0. An empty range (max not above min) also
    // reads as 0, which keeps the division from being by zero.
    auto fraction = [&](snd_mixer_selem_channel_id_t channel) {
        long raw = min;
        side.get(element, channel, &raw);
        return max > min ? static_cast<double>(raw - min) / static_cast<double>(max - min) : 0.0;
    };
    const double left = fraction(SND_MIXER_SCHN_FRONT_LEFT);
    return {left, hasStereo(side, element) ? fraction(SND_MIXER_SCHN_FRONT_RIGHT) : left};
}

SoundcardLine readLine(const Side& side, snd_mixer_elem_t* element, quint32 id) {
    SoundcardLine line;
    line.id = id;
    line.name = QString::fromUtf8(snd_mixer_selem_get_name(element));
    long min = 0, max = 0;
    side.range(element, &min, &max);
    const auto [left, right] = sides(side, element, min, max);
    const double louder = std::max(left, right);
    // The volume is the louder side scaled to 0..kMaxVolume and rounded.
    line.volume = static_cast<int>(std::lround(louder * SoundcardMixer::kMaxVolume));
    line.hasBalance = hasStereo(side, element);
    // The quieter side as a share of the louder one: -100 is the left side alone.
    if (line.hasBalance && louder > 0 && left != right) {
        // For example, left 0.8 and right 0.4 give away = round((1 - 0.4 / 0.8) * 100) = 50 and a
        // balance of -50, leaning left.
        const int away = static_cast<int>(std::lround((1 - std::min(left, right) / louder) * 100));
        line.balance = left > right ? -away : away;
    }
    // A line without a switch counts as unmuted; only the front-left switch is read.
    int on = 1;
    if (side.hasSwitch(element) != 0) side.getSwitch(element, SND_MIXER_SCHN_FRONT_LEFT, &on);
    line.muted = on == 0;
    return line;
}

}  // namespace

AlsaSoundcardMixer::AlsaSoundcardMixer(QObject* parent) : SoundcardMixer(parent) {}

// The notifiers are dropped before the mixer whose descriptors they watch is closed.
AlsaSoundcardMixer::~AlsaSoundcardMixer() {
    notifiers_.clear();
    if (mixer_ != nullptr) snd_mixer_close(mixer_);
}

QString AlsaSoundcardMixer::firstCard() {
    int card = -1;
    // Starting from -1, snd_card_next yields the first card's number, or leaves -1 when there is
    // none; card 0 gives "hw:0".
    return snd_card_next(&card) == 0 && card >= 0 ? QStringLiteral("hw:%1").arg(card) : QString();
}

bool AlsaSoundcardMixer::open(const QString& device) {
    const QByteArray name = device.toUtf8();
    // Each step runs only if every earlier one succeeded, so the first negative code is the one
    // reported.
    int error = snd_mixer_open(&mixer_, 0);
    if (error == 0) error = snd_mixer_attach(mixer_, name.constData());
    if (error == 0) error = snd_mixer_selem_register(mixer_, nullptr, nullptr);
    if (error == 0) error = snd_mixer_load(mixer_);
    if (error < 0) {
        problem_ = QCoreApplication::translate("oq::SoundcardMixer", "no soundcard mixer on %1: %2")
                       .arg(device, QString::fromUtf8(snd_strerror(error)));
        // A half-opened mixer is closed and reset to null, so the destructor does not close it
        // again.
        if (mixer_ != nullptr) snd_mixer_close(mixer_);
        mixer_ = nullptr;
        return false;
    }
    // A negative descriptor count gives an empty list; the count actually filled in bounds the
    // loop.
    std::vector<pollfd> descriptors(
        static_cast<std::size_t>(std::max(0, snd_mixer_poll_descriptors_count(mixer_))));
    const int count = snd_mixer_poll_descriptors(mixer_, descriptors.data(),
                                                 static_cast<unsigned>(descriptors.size()));
    for (int i = 0; i < count; ++i) {
        auto notifier = std::make_unique<QSocketNotifier>(
            descriptors[static_cast<std::size_t>(i)].fd, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this,
                &AlsaSoundcardMixer::handleEvents);
        notifiers_.push_back(std::move(notifier));
    }
    readLines();
    return true;
}

void AlsaSoundcardMixer::handleEvents() {
    snd_mixer_handle_events(mixer_);
    readLines();
}

void AlsaSoundcardMixer::readLines() {
    // Element pointers and ids are rebuilt on every read, so an id is only good until the next
    // reread.
    elements_.clear();
    std::vector<SoundcardLine> playback;
    std::vector<SoundcardLine> recording;
    for (snd_mixer_elem_t* element = snd_mixer_first_elem(mixer_); element != nullptr;
         element = snd_mixer_elem_next(element)) {
        if (snd_mixer_selem_is_active(element) == 0) continue;
        // For example, the third active element gets id 4 for playback and 5 for capture, and both
        // map back to elements_[2].
        const auto id = static_cast<quint32>(elements_.size() * 2);
        elements_.push_back(element);
        if (kPlayback.hasVolume(element) != 0) playback.push_back(readLine(kPlayback, element, id));
        if (kCapture.hasVolume(element) != 0)
            recording.push_back(readLine(kCapture, element, id + 1));
    }
    storeLines(SoundcardLineKind::Playback, std::move(playback));
    storeLines(SoundcardLineKind::Recording, std::move(recording));
}

snd_mixer_elem_t* AlsaSoundcardMixer::findElement(quint32 id) const {
    // An id that no longer fits the list finds nothing, and the write is ignored.
    return id / 2 < elements_.size() ? elements_[id / 2] : nullptr;
}

void AlsaSoundcardMixer::writeLine(SoundcardLineKind kind, const SoundcardLine& line,
                                   LineSetting setting) {
    snd_mixer_elem_t* element = findElement(line.id);
    if (element == nullptr) return;
    const Side& side = sideOf(kind);
    if (setting == LineSetting::Mute) {
        // Mute sets all channels' switches together; an element without a switch ignores it.
        if (side.hasSwitch(element) != 0) side.setSwitchAll(element, line.muted ? 0 : 1);
        return;
    }
    long min = 0, max = 0;
    side.range(element, &min, &max);
    // Maps a 0..1 fraction onto the element's raw range; 0.5 of 0..64 gives 32.
    auto raw = [&](double fraction) {
        return min + std::lround(fraction * static_cast<double>(max - min));
    };
    const double louder = static_cast<double>(line.volume) / kMaxVolume;
    if (!line.hasBalance) {
        side.setAll(element, raw(louder));
        return;
    }
    // The quieter side gets share of the volume. Balance 50 at volume 0.8 sets left to 0.4 and
    // right to 0.8, which readLine reads back as 50.
    const double share = 1 - std::abs(line.balance) / 100.0;
    side.set(element, SND_MIXER_SCHN_FRONT_LEFT, raw(line.balance > 0 ? louder * share : louder));
    side.set(element, SND_MIXER_SCHN_FRONT_RIGHT, raw(line.balance < 0 ? louder * share : louder));
}

}  // namespace oq
