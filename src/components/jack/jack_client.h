#pragma once

#include "components/audio/devices/audio_device.h"
#include "components/midi/short_message.h"

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace oq {

class MidiOutQueue;
struct JackCycle;

// Where the MIDI In port's messages go besides the sound, on JACK's process thread: nothing in
// receive() may allocate, lock, log or touch a file.
class JackMidiInConsumer {
  public:
    virtual ~JackMidiInConsumer() = default;
    // `timeNs`: the steady-clock time of the message's frame. `rendered`: the sound playing
    // through this client has had it already, in the period that carried it.
    virtual void receive(const ShortMessage& message, std::int64_t timeNs,
                         bool rendered) noexcept = 0;
};

// The program's one client on the JACK server, shared by the sound and both MIDI ports, so that
// MIDI In, the sound and MIDI Out are served by one process callback in a fixed order and an
// answer leaves in the very cycle, at the very frame, of the note that caused it. Its ports are
// registered once, for its whole life: the callback never meets a port going away; the users
// only connect and disconnect them. Everything here but the callback runs on the
// user-interface thread.
class JackClient {
  public:
    static constexpr char kName[] = "Orvelle Quindara";
    // Port names, after "Orvelle Quindara:".
    static constexpr char kMidiInPort[] = "midi_in";
    static constexpr char kMidiOutPort[] = "midi_out";
    static constexpr char kAudioOutPorts[2][6] = {"out_1", "out_2"};
    // The longest cycle the sound is rendered for; JACK's own limit.
    static constexpr int kMaxFrames = 8192;
    // Queues MIDI Out takes messages from at once (the program has one; tests make more).
    static constexpr int kMidiOutQueues = 4;

    // The client on the running server, made on first use and shared while anybody holds it;
    // null when no server runs (one is never started). Once its server has gone away the next
    // call makes a new one, on whatever server runs then.
    static std::shared_ptr<JackClient> shared();

    ~JackClient();
    JackClient(const JackClient&) = delete;
    JackClient& operator=(const JackClient&) = delete;

    // False once the server went away: the client is dead, and stays so.
    bool alive() const { return alive_.load(std::memory_order_acquire); }
    jack_client_t* handle() const { return client_; }
    jack_port_t* midiIn() const { return midiIn_; }
    jack_port_t* midiOut() const { return midiOut_; }
    jack_port_t* audioOut(int channel) const { return audioOut_[channel]; }
    int sampleRate() const;
    int bufferFrames() const;
    // Cycles the server reported as late (gaps in the sound), since the client was made.
    int xruns() const { return xruns_.load(std::memory_order_relaxed); }

    // The sound goes to one renderer at a time: false while another has it. Letting go returns
    // once the callback no longer uses it; until another comes the ports play silence.
    bool claimRenderer(AudioRenderer& renderer);
    void releaseRenderer(AudioRenderer& renderer);

    // MIDI In's messages go to the consumer that came last; letting go returns once the callback
    // no longer uses it.
    void setMidiInConsumer(JackMidiInConsumer& consumer);
    void releaseMidiInConsumer(JackMidiInConsumer& consumer);

    // MIDI Out takes messages out of each queue added, placed at their due frames; -1 when
    // kMidiOutQueues are taken. Removing returns once the callback no longer takes from it.
    int addMidiOutQueue(MidiOutQueue& queue);
    void removeMidiOutQueue(int index);
    // Leaves the queue alone until the MIDI Out port is connected, for at most `cycles` cycles:
    // jack_connect returns before the server's graph carries the connection, and messages taken
    // out in between would reach no one. 0 takes from it at once again.
    void holdMidiOutQueue(int index, int cycles);

  private:
    struct OutQueue {
        std::atomic<MidiOutQueue*> queue{nullptr};
        std::atomic<int> holdCycles{0};
    };
    // MIDI Out the renderer wrote this cycle, and what the port buffer had no room for.
    class RenderedMidi : public MidiFrameWriter {
      public:
        static constexpr int kCapacity = 4096;
        void begin(int frames) noexcept;
        void write(int offset, const ShortMessage& message) noexcept override;
        bool front(TimedMidi& event) const noexcept;
        void pop() noexcept { ++head_; }

      private:
        std::array<TimedMidi, kCapacity> events_{};
        int head_ = 0;
        int count_ = 0;
        int frames_ = 0;
    };

    explicit JackClient(jack_client_t* client);
    bool registerPorts();
    // Returns once no callback runs that began before the call.
    void quiesce() const;

    static int process(jack_nframes_t frames, void* self);
    static int onXrun(void* self);
    static void onShutdown(void* self);
    int readMidiIn(jack_nframes_t frames);
    void render(jack_nframes_t frames, AudioRenderer* renderer, const PeriodIo& io);
    MidiOutQueue* takenQueue(OutQueue& slot);
    void writeMidiOut(jack_nframes_t frames, const JackCycle& cycle);

    jack_client_t* client_ = nullptr;
    jack_port_t* midiIn_ = nullptr;
    jack_port_t* midiOut_ = nullptr;
    std::array<jack_port_t*, 2> audioOut_{};
    std::atomic<bool> alive_{true};
    std::atomic<int> xruns_{0};
    std::atomic<bool> inCycle_{false};
    std::atomic<AudioRenderer*> renderer_{nullptr};
    std::atomic<JackMidiInConsumer*> consumer_{nullptr};
    std::array<OutQueue, kMidiOutQueues> outQueues_;
    // The callback's own; made with the client.
    std::unique_ptr<std::array<float, 2 * kMaxFrames>> stereo_;
    std::unique_ptr<std::array<TimedMidi, 4096>> midiInEvents_;
    std::unique_ptr<RenderedMidi> rendered_;
};

}  // namespace oq
