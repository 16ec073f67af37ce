#include "engine/live/live_side.h"

#include "components/audio/playback/wave_mixer.h"
#include "components/midi/midi_port.h"
#include "engine/live/live_table.h"
#include "engine/live/live_table_exchange.h"

#include <algorithm>

namespace oq {

// Where the dispatcher's messages go from the frame the period has reached: the device's own
// MIDI Out in the same cycle when it has one, else the MIDI Out port with the frame's time.
class LiveSide::Outputs : public LiveOutputs {
  public:
    Outputs(LiveSide& side, const PeriodIo& io) : side_(side), io_(io) {}
    int offset = 0;

    void sendMidi(const ShortMessage& message) noexcept override {
        if (io_.midiOut != nullptr) {
            io_.midiOut->write(offset, message);
        } else {
            const std::int64_t due = io_.startNs == 0
                                         ? 0
                                         : io_.startNs + std::int64_t{offset} * 1'000'000'000 /
                                                             side_.mixer_.deviceRate();
            side_.midiOut_.sendAt(message, due);
        }
    }
    void notify(const LiveNotice& notice) noexcept override {
        if (!side_.notices_.push(notice))
            side_.lostNotices_.fetch_add(1, std::memory_order_relaxed);
    }

  private:
    LiveSide& side_;
    const PeriodIo& io_;
};

LiveSide::LiveSide(WaveMixer& mixer, LiveTableExchange& tables, MidiOutputPort& midiOut)
    : mixer_(mixer), tables_(tables), midiOut_(midiOut), dispatcher_(mixer) {}

void LiveSide::render(float* stereo, int frames) noexcept {
    process(stereo, frames, PeriodIo{steadyNowNs()});
}

namespace {
constexpr std::int64_t kFarFutureNs = 1'000'000'000;
}  // namespace

void LiveSide::place(SpscQueue<LiveEvent, kEventCapacity>& queue, const PeriodIo& io, int frames,
                     bool midiIn) noexcept {
    const int rate = mixer_.deviceRate();
    const std::int64_t periodNs = std::int64_t{frames} * 1'000'000'000 / rate;
    LiveEvent event;
    while (queue.front(event)) {
        std::int64_t late = event.timeNs + periodNs - io.startNs;
        // A stamp from beyond any sensible future (another clock's) is taken as now.
        if (late >= kFarFutureNs) late = 0;
        // To the nearest frame: the period's own length in whole nanoseconds falls a little short
        // of its frames.
        const std::int64_t offset =
            (std::max<std::int64_t>(0, late) * rate + 500'000'000) / 1'000'000'000;
        if (offset >= frames) break;  // it belongs to a later period, and so does what follows
        queue.pop();
        if (midiIn && !midiInOpen_.load(std::memory_order_relaxed)) continue;
        if (placedCount_ < placed_.size())
            placed_[placedCount_++] = Placed{static_cast<int>(offset), event};
    }
}

// Merges placed_[0, split) with placed_[split, placedCount_), both in frame order, without
// allocating: the first run is copied aside and merged back.
void LiveSide::mergeRuns(std::size_t split) noexcept {
    if (split == 0 || split == placedCount_) return;
    std::copy(placed_.begin(), placed_.begin() + static_cast<std::ptrdiff_t>(split),
              aside_.begin());
    std::size_t a = 0, b = split, to = 0;
    while (a < split && b < placedCount_) {
        placed_[to++] = placed_[b].offset < aside_[a].offset ? placed_[b++] : aside_[a++];
    }
    while (a < split) placed_[to++] = aside_[a++];
}

void LiveSide::process(float* stereo, int frames, const PeriodIo& io) noexcept {
    Outputs out(*this, io);
    const LiveTable& table = tables_.acquire();
    mixer_.beginPeriod(stereo, frames);
    dispatcher_.adopt(table, out);

    placedCount_ = 0;
    const bool midiInOpen = midiInOpen_.load(std::memory_order_relaxed);
    for (int i = 0; i < io.midiInCount && placedCount_ < placed_.size() && midiInOpen; ++i) {
        const TimedMidi& in = io.midiIn[i];
        if (!playsPads(in.message)) continue;
        LiveEvent event;
        event.fromMidiIn = true;
        event.status = in.message.status;
        event.note = in.message.data1;
        event.velocity = in.message.data2;
        placed_[placedCount_++] = Placed{std::clamp(in.offset, 0, frames - 1), event};
    }
    // Three runs, each in frame order already: merged so that the events of one frame keep
    // the order of the runs (MIDI read in this cycle, then stamped MIDI, then the window's).
    const std::size_t ownRun = placedCount_;
    place(midiEvents_, io, frames, true);
    mergeRuns(ownRun);
    const std::size_t midiRuns = placedCount_;
    place(windowEvents_, io, frames, false);
    mergeRuns(midiRuns);

    for (std::size_t i = 0; i < placedCount_; ++i) {
        const Placed& placed = placed_[i];
        mixer_.renderUntil(placed.offset);
        dispatcher_.voicesEnded(mixer_.takeEnded(), out);
        out.offset = placed.offset;
        dispatcher_.handle(table, placed.event, out);
    }
    mixer_.renderUntil(frames);
    out.offset = std::max(frames - 1, 0);
    dispatcher_.voicesEnded(mixer_.takeEnded(), out);
    mixer_.endPeriod();
}

void LiveSide::dispatchNow() noexcept {
    const PeriodIo io{};
    Outputs out(*this, io);
    const LiveTable& table = tables_.acquire();
    dispatcher_.adopt(table, out);
    dispatcher_.voicesEnded(mixer_.takeEnded(), out);
    LiveEvent event;
    for (auto* queue : {&midiEvents_, &windowEvents_}) {
        while (queue->front(event)) {
            queue->pop();
            if (queue == &midiEvents_ && !midiInOpen_.load(std::memory_order_relaxed)) continue;
            dispatcher_.handle(table, event, out);
        }
    }
}

void LiveSide::cutOff() noexcept {
    const PeriodIo io{};
    Outputs out(*this, io);
    dispatcher_.cutOff(out);
}

}  // namespace oq
