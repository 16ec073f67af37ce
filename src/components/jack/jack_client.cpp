#include "components/jack/jack_client.h"

#include "components/jack/jack_cycle.h"
#include "components/lockfree/midi_out_queue.h"
#include "components/midi/rtmidi_client.h"
#include "components/servers/jack_probe.h"

#include <jack/midiport.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <thread>

namespace oq {

namespace {

// What MIDI In leaves out, as RtMidi's input did: system exclusive, time code, clock, active
// sensing.
bool ignored(std::uint8_t status) {
    return status < 0x80 || status == 0xF0 || status == 0xF1 || status == 0xF8 || status == 0xFE;
}

// Writes the message's wire bytes at `offset`; false when the port buffer has no room left.
bool writeEvent(void* buffer, int offset, const ShortMessage& message) {
    const auto length = static_cast<std::size_t>(wireLength(message));
    if (length == 0) return true;  // nothing that can be sent
    // Asked first: reserving in a full buffer makes JACK report the error, which locks.
    if (jack_midi_max_event_size(buffer) < length) return false;
    jack_midi_data_t* data =
        jack_midi_event_reserve(buffer, static_cast<jack_nframes_t>(offset), length);
    if (data == nullptr) return false;
    const jack_midi_data_t bytes[3] = {message.status, message.data1, message.data2};
    std::copy_n(bytes, length, data);
    return true;
}

}  // namespace

std::shared_ptr<JackClient> JackClient::shared() {
    static std::mutex lock;
    static std::weak_ptr<JackClient> shared;
    const std::lock_guard guard(lock);
    if (auto client = shared.lock(); client && client->alive()) return client;
    jack_client_t* handle = openJackClientQuietly(kName);
    if (handle == nullptr) return nullptr;
    std::shared_ptr<JackClient> client(new JackClient(handle));
    if (!client->registerPorts()) return nullptr;
    shared = client;
    return client;
}

JackClient::JackClient(jack_client_t* client)
    : client_(client),
      stereo_(std::make_unique<std::array<float, 2 * kMaxFrames>>()),
      midiInEvents_(std::make_unique<std::array<TimedMidi, 4096>>()),
      rendered_(std::make_unique<RenderedMidi>()) {}

// Every port before the client is activated, so the callback finds them all from its first
// cycle on.
bool JackClient::registerPorts() {
    midiIn_ = jack_port_register(client_, kMidiInPort, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    midiOut_ =
        jack_port_register(client_, kMidiOutPort, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    for (int channel = 0; channel < 2; ++channel) {
        audioOut_[channel] = jack_port_register(client_, kAudioOutPorts[channel],
                                                JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    }
    jack_on_shutdown(client_, &JackClient::onShutdown, this);
    return midiIn_ != nullptr && midiOut_ != nullptr && audioOut_[0] != nullptr &&
           audioOut_[1] != nullptr &&
           jack_set_process_callback(client_, &JackClient::process, this) == 0 &&
           jack_set_xrun_callback(client_, &JackClient::onXrun, this) == 0 &&
           jack_activate(client_) == 0;
}

JackClient::~JackClient() {
    // Returns once the process callback has stopped for good.
    jack_client_close(client_);
}

int JackClient::sampleRate() const {
    return static_cast<int>(jack_get_sample_rate(client_));
}

int JackClient::bufferFrames() const {
    return static_cast<int>(jack_get_buffer_size(client_));
}

void JackClient::quiesce() const {
    // The callback raises the flag before it reads any of the pointers the caller has just
    // cleared, and lowers it when done: both sides sequentially consistent, so either the
    // callback sees the change or the caller sees the flag.
    while (inCycle_.load(std::memory_order_seq_cst))
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

bool JackClient::claimRenderer(AudioRenderer& renderer) {
    AudioRenderer* none = nullptr;
    return renderer_.compare_exchange_strong(none, &renderer) || none == &renderer;
}

void JackClient::releaseRenderer(AudioRenderer& renderer) {
    AudioRenderer* mine = &renderer;
    if (renderer_.compare_exchange_strong(mine, nullptr)) quiesce();
}

void JackClient::setMidiInConsumer(JackMidiInConsumer& consumer) {
    consumer_.store(&consumer);
    quiesce();
}

void JackClient::releaseMidiInConsumer(JackMidiInConsumer& consumer) {
    JackMidiInConsumer* mine = &consumer;
    if (consumer_.compare_exchange_strong(mine, nullptr)) quiesce();
}

int JackClient::addMidiOutQueue(MidiOutQueue& queue) {
    for (int index = 0; index < kMidiOutQueues; ++index) {
        OutQueue& slot = outQueues_[index];
        if (slot.queue.load() != nullptr) continue;
        slot.holdCycles.store(0);
        slot.queue.store(&queue);
        return index;
    }
    return -1;
}

void JackClient::removeMidiOutQueue(int index) {
    if (index < 0 || index >= kMidiOutQueues) return;
    outQueues_[index].queue.store(nullptr);
    quiesce();
}

void JackClient::holdMidiOutQueue(int index, int cycles) {
    if (index >= 0 && index < kMidiOutQueues) outQueues_[index].holdCycles.store(cycles);
}

int JackClient::onXrun(void* self) {
    static_cast<JackClient*>(self)->xruns_.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

void JackClient::onShutdown(void* self) {
    static_cast<JackClient*>(self)->alive_.store(false, std::memory_order_release);
}

int JackClient::readMidiIn(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(midiIn_, frames);
    auto& events = *midiInEvents_;
    int count = 0;
    jack_midi_event_t event;
    for (jack_nframes_t i = 0;
         count < static_cast<int>(events.size()) && jack_midi_event_get(&event, buffer, i) == 0;
         ++i) {
        if (event.size == 0 || ignored(event.buffer[0])) continue;
        TimedMidi& timed = events[static_cast<std::size_t>(count++)];
        timed.offset = static_cast<int>(event.time);
        timed.message = {event.buffer[0], event.size > 1 ? event.buffer[1] : std::uint8_t{0},
                         event.size > 2 ? event.buffer[2] : std::uint8_t{0}};
    }
    return count;
}

// The renderer fills interleaved stereo; JACK's ports take a channel each.
void JackClient::render(jack_nframes_t frames, AudioRenderer* renderer, const PeriodIo& io) {
    auto* left = static_cast<float*>(jack_port_get_buffer(audioOut_[0], frames));
    auto* right = static_cast<float*>(jack_port_get_buffer(audioOut_[1], frames));
    const int count = static_cast<int>(frames);
    if (renderer == nullptr || count > kMaxFrames) {
        std::fill_n(left, count, 0.0f);
        std::fill_n(right, count, 0.0f);
        return;
    }
    float* stereo = stereo_->data();
    renderer->process(stereo, count, io);
    for (int frame = 0; frame < count; ++frame) {
        left[frame] = stereo[2 * frame];
        right[frame] = stereo[2 * frame + 1];
    }
}

// The queue to take from this cycle, or null while there is none or it waits for its
// connection to reach the graph.
MidiOutQueue* JackClient::takenQueue(OutQueue& slot) {
    MidiOutQueue* queue = slot.queue.load(std::memory_order_seq_cst);
    if (queue == nullptr) return nullptr;
    if (int hold = slot.holdCycles.load(std::memory_order_relaxed); hold > 0) {
        const bool live = jack_port_connected(midiOut_) > 0;
        slot.holdCycles.compare_exchange_strong(hold, live ? 0 : hold - 1,
                                                std::memory_order_relaxed);
        if (!live) return nullptr;
    }
    return queue;
}

// What the renderer wrote and what the queues hold, merged by frame: each queued message at the
// frame its due time falls on (as soon as possible: the cycle's first), never before a message
// already written, so the order of each source is kept. A message due after this cycle waits
// with everything queued behind it; what the port buffer has no room for waits for the next.
void JackClient::writeMidiOut(jack_nframes_t frames, const JackCycle& cycle) {
    void* buffer = jack_port_get_buffer(midiOut_, frames);
    jack_midi_clear_buffer(buffer);
    std::array<MidiOutQueue*, kMidiOutQueues> queues{};
    for (int index = 0; index < kMidiOutQueues; ++index)
        queues[index] = takenQueue(outQueues_[index]);
    constexpr int kRendered = -1;
    int last = 0;
    for (;;) {
        int source = kRendered - 1;
        int offset = static_cast<int>(frames);
        ShortMessage message;
        if (TimedMidi event; rendered_->front(event)) {
            source = kRendered;
            offset = event.offset;
            message = event.message;
        }
        for (int index = 0; index < kMidiOutQueues; ++index) {
            ShortMessage queued;
            std::int64_t dueNs = 0;
            if (queues[index] == nullptr || !queues[index]->front(queued, dueNs)) continue;
            const std::int64_t fromStart =
                dueNs == 0 ? 0 : std::max<std::int64_t>(0, dueNs - cycle.startNs);
            if (fromStart >= cycle.lengthNs) {
                queues[index] = nullptr;  // due later: it and everything behind it wait
                continue;
            }
            const auto at = static_cast<int>(fromStart * cycle.frames / cycle.lengthNs);
            if (at < offset) {
                source = index;
                offset = at;
                message = queued;
            }
        }
        if (source < kRendered) break;
        offset = std::max(offset, last);
        if (!writeEvent(buffer, offset, message)) break;  // full: the rest waits
        last = offset;
        if (source == kRendered) {
            rendered_->pop();
        } else {
            queues[source]->pop();
        }
    }
}

int JackClient::process(jack_nframes_t frames, void* self) {
    auto& client = *static_cast<JackClient*>(self);
    client.inCycle_.store(true, std::memory_order_seq_cst);
    const JackCycle cycle = steadyCycleTimes(client.client_, frames);
    const int inCount = client.readMidiIn(frames);
    AudioRenderer* renderer = client.renderer_.load(std::memory_order_seq_cst);
    client.rendered_->begin(static_cast<int>(frames));
    // The renderer writes into this cycle's MIDI Out only while the program's MIDI Out is this
    // client's port; with another MIDI Out (the ALSA sequencer, none) its messages go there.
    bool midiOutHere = false;
    for (const OutQueue& slot : client.outQueues_)
        midiOutHere = midiOutHere || slot.queue.load(std::memory_order_relaxed) != nullptr;
    client.render(frames, renderer,
                  PeriodIo{cycle.startNs, client.midiInEvents_->data(), inCount,
                           midiOutHere ? client.rendered_.get() : nullptr});
    if (JackMidiInConsumer* consumer = client.consumer_.load(std::memory_order_seq_cst)) {
        for (int i = 0; i < inCount; ++i) {
            const TimedMidi& event = (*client.midiInEvents_)[static_cast<std::size_t>(i)];
            consumer->receive(event.message, cycle.frameNs(event.offset), renderer != nullptr);
        }
    }
    client.writeMidiOut(frames, cycle);
    client.inCycle_.store(false, std::memory_order_seq_cst);
    return 0;
}

// What was left over from the cycle before goes first, at the new cycle's first frame.
void JackClient::RenderedMidi::begin(int frames) noexcept {
    std::copy(events_.begin() + head_, events_.begin() + count_, events_.begin());
    count_ -= head_;
    head_ = 0;
    frames_ = frames;
    for (int i = 0; i < count_; ++i) events_[static_cast<std::size_t>(i)].offset = 0;
}

void JackClient::RenderedMidi::write(int offset, const ShortMessage& message) noexcept {
    if (count_ == kCapacity || frames_ <= 0 || wireLength(message) == 0) return;
    const int last = count_ > 0 ? events_[static_cast<std::size_t>(count_ - 1)].offset : 0;
    events_[static_cast<std::size_t>(count_++)] = {std::clamp(offset, last, frames_ - 1), message};
}

bool JackClient::RenderedMidi::front(TimedMidi& event) const noexcept {
    if (head_ == count_) return false;
    event = events_[static_cast<std::size_t>(head_)];
    return true;
}

}  // namespace oq
