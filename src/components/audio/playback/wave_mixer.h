#pragma once

#include "components/audio/devices/audio_device.h"
#include "components/audio/playback/frame_stream.h"
#include "components/audio/playback/sample_buffer.h"
#include "components/lockfree/spsc_queue.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace oq {

// Sixteen pad voices and the editor's player, mixed into one stereo stream at the device's rate.
// Voices start and stop two ways:
// - on the audio thread itself, at a frame of the period (the pads' notes): between
//   beginPeriod() and endPeriod(), renderUntil() renders up to a frame and startNow()/stopNow()
//   act right there. Their sounds belong to a table snapshot of the caller's, named by its
//   generation; the mixer says which generations its voices still play, so the owner frees a
//   snapshot only when nothing reads it any more.
// - from the user-interface thread through a lock-free queue (the editor's player), applied at
//   the start of the next period; the audio thread reports back, through a second queue, the
//   sounds that ended and the buffers it no longer reads, which the user-interface thread then
//   frees.
// Volume, pan, rate and looping are atomics either thread may set.
class WaveMixer : public AudioRenderer {
  public:
    static constexpr int kVoices = 17;
    static constexpr int kPlayerVoice = 16;

    explicit WaveMixer(int deviceRate = 48000);
    ~WaveMixer() override;

    // User-interface thread. Only while no device renders: the rate of the stream to come.
    void setDeviceRate(int hertz);
    int deviceRate() const { return deviceRate_; }

    void start(int voice, std::shared_ptr<const SampleBuffer> buffer);
    // Plays a long sound from where it lies (the editor's player); it never loops.
    void start(int voice, std::shared_ptr<const FrameStream> stream);
    void stop(int voice);
    // 0 plays at the file's own rate; otherwise the file plays at this rate.
    void setRate(int voice, int hertz);
    void setLooping(int voice, bool looping);
    // Hundredths of a decibel (0 = full level) and -10000 (left)..10000 (right).
    void setVolumeAndPan(int voice, int volume, int pan);

    // Takes what the audio thread reported; calls onEnded(voice) for each sound that ended by
    // itself and still belongs to the latest start of that voice.
    template <typename OnEnded>
    void collectEvents(OnEnded&& onEnded);

    // What a voice's next frames play at, as either thread set it last.
    float gainLeft(int voice) const { return controls_[voice].gainLeft.load(); }
    float gainRight(int voice) const { return controls_[voice].gainRight.load(); }
    int rate(int voice) const { return controls_[voice].rate.load(); }
    bool looping(int voice) const { return controls_[voice].looping.load(); }

    // The voice's output peaks over the last period, 0..1.
    float peakLeft(int voice) const { return peaks_[voice].left.load(std::memory_order_relaxed); }
    float peakRight(int voice) const { return peaks_[voice].right.load(std::memory_order_relaxed); }
    // The frame of the voice's sound reached by the last period rendered.
    std::int64_t position(int voice) const {
        return positions_[voice].load(std::memory_order_relaxed);
    }

    // Only while no device renders: forget every sound and free the buffers.
    void resetWhileStopped();

    // Audio thread: one period at a time.
    void render(float* stereo, int frames) noexcept override;
    // The same in steps: the period is zeroed and the queued commands applied, then rendered up
    // to each frame where something happens, and closed.
    void beginPeriod(float* stereo, int frames) noexcept;
    // Renders every voice from where the period stands up to `offset` (at most the period's
    // end); an earlier offset renders nothing.
    void renderUntil(int offset) noexcept;
    void endPeriod() noexcept;
    // A sound of a snapshot, started where the period stands: the voice's sound before it fades
    // out. `generation` is the snapshot's, above 0.
    struct VoiceStart {
        const SampleBuffer* buffer = nullptr;
        std::uint64_t generation = 1;
        int volume = 0;  // hundredths of a decibel
        int pan = 0;
        int rate = 0;  // 0: the file's own rate
        bool looping = false;
        float level = 1.0f;  // the note's own level (its velocity), on top of volume and pan
    };
    void startNow(int voice, const VoiceStart& start) noexcept;
    // Fades the voice's sound out from where the period stands.
    void stopNow(int voice) noexcept;
    bool soundingNow(int voice) const noexcept {
        return voice >= 0 && voice < kVoices && voices_[voice].current.sounds();
    }
    // The voices (bit v for voice v) whose snapshot sounds ended by themselves since the last
    // call; an ended sound's voice is silent from its last frame on.
    std::uint32_t takeEnded() noexcept { return std::exchange(ended_, 0u); }

    // Any thread: the snapshot generations the voices' sounds (each voice's sound and its
    // fading tail) came from, as of the last period closed; 0 where a voice plays none.
    using Generations = std::array<std::uint64_t, 2 * kVoices>;
    Generations generationsInUse() const;

    // The gains a volume and pan give each side.
    static void gains(int volume, int pan, float& left, float& right);

  private:
    struct Command {
        enum Kind : std::uint8_t { Start, Stop } kind;
        std::uint8_t voice;
        std::uint32_t startId;
        const SampleBuffer* buffer;
        const FrameStream* stream;
    };
    struct Event {
        enum Kind : std::uint8_t { Ended, Released } kind;
        std::uint8_t voice;
        std::uint32_t startId;
        const void* sound;  // the buffer or the stream
    };
    struct Controls {
        std::atomic<float> gainLeft{1.0f};
        std::atomic<float> gainRight{1.0f};
        std::atomic<int> rate{0};
        std::atomic<bool> looping{false};
    };
    struct Peaks {
        std::atomic<float> left{0.0f};
        std::atomic<float> right{0.0f};
    };
    // A sound being played: the voice's current one, or the tail of the previous one fading out.
    struct Sound {
        const SampleBuffer* buffer = nullptr;
        const FrameStream* stream = nullptr;
        std::uint64_t position = 0;  // frames, 32.32 fixed point
        std::uint32_t startId = 0;
        std::uint64_t generation = 0;  // the snapshot's, or 0 for a sound the queue started
        int fadeIn = 0;                // frames of fade-in still to go
        int fadeOut = 0;               // frames of fade-out still to go (tails only)
        float level = 1.0f;            // the start's own level, kept while volume and pan move
        float gainLeft = 0.0f, gainRight = 0.0f;

        bool sounds() const { return buffer || stream; }
        const void* owner() const { return buffer ? static_cast<const void*>(buffer) : stream; }
    };
    struct VoiceState {
        Sound current;
        Sound tail;
    };

    void applyCommand(const Command& command) noexcept;
    // The voice's sound becomes its fading tail; an older tail still fading is cut.
    void fadeOutCurrent(int voice) noexcept;
    void release(int voice, Sound& sound) noexcept;
    void renderVoice(int voice, float* stereo, int frames) noexcept;
    // Adds the sound into the mix; false when a non-looped sound reached its end.
    bool renderSound(Sound& sound, std::uint64_t step, bool looping, float targetLeft,
                     float targetRight, bool fadingOut, float* stereo, int frames, float& peakL,
                     float& peakR) noexcept;
    bool renderStream(Sound& sound, std::uint64_t step, float targetLeft, float targetRight,
                      bool fadingOut, float* stereo, int frames, float& peakL,
                      float& peakR) noexcept;
    // How far one device frame moves through the sound, 32.32 fixed point.
    std::uint64_t stepFor(const Sound& sound, int rate) const noexcept;
    void report(const Event& event) noexcept;

    int deviceRate_;
    int fadeInFrames_ = 48;
    int fadeOutFrames_ = 96;
    std::array<Controls, kVoices> controls_;
    std::array<Peaks, kVoices> peaks_;
    std::array<std::atomic<std::int64_t>, kVoices> positions_{};
    // Frames a stream was read into for the period being rendered (audio thread only).
    std::vector<float> streamFrames_;
    std::array<VoiceState, kVoices> voices_;  // audio thread only
    // The period being rendered (audio thread only).
    float* periodOut_ = nullptr;
    int periodFrames_ = 0;
    int cursor_ = 0;
    std::array<float, kVoices> periodPeakLeft_{};
    std::array<float, kVoices> periodPeakRight_{};
    std::uint32_t ended_ = 0;
    std::array<std::atomic<std::uint64_t>, 2 * kVoices> generations_{};
    SpscQueue<Command, 1024> commands_;
    SpscQueue<Event, 4096> events_;

    // User-interface thread: the buffers the audio thread may still read, and the latest start.
    std::array<std::vector<std::shared_ptr<const void>>, kVoices> held_;
    std::array<std::uint32_t, kVoices> latestStart_{};
};

template <typename OnEnded>
void WaveMixer::collectEvents(OnEnded&& onEnded) {
    Event event{};
    while (events_.front(event)) {
        events_.pop();
        auto& held = held_[event.voice];
        if (event.kind == Event::Released) {
            for (auto it = held.begin(); it != held.end(); ++it) {
                if (it->get() == event.sound) {
                    held.erase(it);
                    break;
                }
            }
        } else if (event.startId == latestStart_[event.voice]) {
            onEnded(event.voice);
        }
    }
}

}  // namespace oq
