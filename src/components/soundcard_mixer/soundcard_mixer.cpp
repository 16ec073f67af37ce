/*
 * Keeps the user-interface thread's copy of the playback and recording lines and routes every read
 * and write through it. Getters look a line up by id across both lists, and setters change the
 * copy and pass only real changes to the backend's writeLine. storeLines swaps in the backend's
 * fresh list for one kind. linesChanged fires when ids, order or names differ; controlChanged
 * fires when the current line's values differ from before, whether this program or the backend
 * changed them.
 */
#include "components/soundcard_mixer/soundcard_mixer.h"

#include <algorithm>

namespace oq {

namespace {

// Whether the lists changed in what they show: which lines, in which order, by which names.
bool sameLines(const std::vector<SoundcardLine>& a, const std::vector<SoundcardLine>& b) {
    // Passing both end iterators makes lists of different lengths unequal. Volume, balance and
    // mute are left out, so a new volume alone does not rebuild the lists.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.id == y.id && x.name == y.name;
    });
}

}  // namespace

const SoundcardLine& SoundcardMixer::at(const std::vector<SoundcardLine>& lines, int i) {
    static const SoundcardLine kNoLine;
    // An out-of-range index, negative included, yields a static default line, so callers read id 0
    // and an empty name instead of failing.
    return i >= 0 && i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)]
                                                        : kNoLine;
}

// A linear search over playback, then recording. The pointer it returns points into one of the
// vectors, so it is invalid after that vector is replaced.
const SoundcardLine* SoundcardMixer::find(quint32 id) const {
    for (const auto* lines : {&playback_, &recording_}) {
        for (const SoundcardLine& line : *lines) {
            if (line.id == id) return &line;
        }
    }
    return nullptr;
}

bool SoundcardMixer::LineHasBalance(quint32 id) const {
    const SoundcardLine* line = find(id);
    return line != nullptr && line->hasBalance;
}

int SoundcardMixer::GetLineControl(quint32 id, quint32 controlType) const {
    const SoundcardLine* line = find(id);
    if (line == nullptr) return 0;
    if (controlType == kMuteControl) return line->muted ? 1 : 0;
    // Any control type other than mute and volume reads as 0.
    return controlType == kVolumeControl ? line->volume : 0;
}

int SoundcardMixer::GetLineBalance(quint32 id) const {
    const SoundcardLine* line = find(id);
    return line != nullptr && line->hasBalance ? line->balance : 0;
}

// Any control type other than the two known ones is ignored.
void SoundcardMixer::SetLineControl(quint32 id, int value, quint32 controlType) {
    if (controlType == kVolumeControl) {
        write(id, LineSetting::Volume,
              [value](SoundcardLine& line) { line.volume = std::clamp(value, 0, kMaxVolume); });
    } else if (controlType == kMuteControl) {
        write(id, LineSetting::Mute, [value](SoundcardLine& line) { line.muted = value != 0; });
    }
}

void SoundcardMixer::SetLineBalance(quint32 id, int value) {
    if (!LineHasBalance(id)) return;
    write(id, LineSetting::Balance,
          [value](SoundcardLine& line) { line.balance = std::clamp(value, -100, 100); });
}

void SoundcardMixer::write(quint32 id, LineSetting setting,
                           const std::function<void(SoundcardLine&)>& change) {
    for (auto [lines, kind] : {std::pair{&playback_, SoundcardLineKind::Playback},
                               std::pair{&recording_, SoundcardLineKind::Recording}}) {
        auto found = std::find_if(lines->begin(), lines->end(),
                                  [id](const SoundcardLine& line) { return line.id == id; });
        if (found == lines->end()) continue;
        // The copy lets an unchanged result send nothing. For example, volume 70000 on a line
        // already at 65535 clamps to 65535, so there is no write and no signal.
        const SoundcardLine before = *found;
        change(*found);
        if (*found == before) return;
        writeLine(kind, *found, setting);
        // This covers this program's own writes; storeLines covers the changes the backend
        // reports.
        if (id == currentLineId_) emit controlChanged();
        return;
    }
}

void SoundcardMixer::storeLines(SoundcardLineKind kind, std::vector<SoundcardLine> lines) {
    std::vector<SoundcardLine>& stored =
        kind == SoundcardLineKind::Playback ? playback_ : recording_;
    // The current line's state is copied before the swap, because `current` may point into the
    // vector about to be replaced; it is looked up again afterwards. If the current line vanished,
    // changed stays false.
    const SoundcardLine* current = find(currentLineId_);
    const SoundcardLine before = current != nullptr ? *current : SoundcardLine{};
    const bool listed = sameLines(stored, lines);
    stored = std::move(lines);
    current = find(currentLineId_);
    const bool changed = current != nullptr && (*current != before);
    if (!listed) emit linesChanged();
    if (changed) emit controlChanged();
}

}  // namespace oq
