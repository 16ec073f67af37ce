#include "components/audio/playback/wave_mixer.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

std::shared_ptr<SampleBuffer> Sound(int channels, int rate, int frames) {
    auto sound = std::make_shared<SampleBuffer>();
    sound->channels = channels;
    sound->sampleRate = rate;
    sound->frames = frames;
    sound->samples.assign(static_cast<std::size_t>(frames * channels), 0.25f);
    return sound;
}

}  // namespace

// An audio thread renders without pause while this thread starts, restarts, stops and changes
// all sixteen voices and collects what ended. Once everything is stopped, the output is silent
// and the mixer has let go of every sound it was given, so none is freed while still read.
TEST(WaveMixerThreads, CommandsFromOneThreadWhileAnotherRenders) {
    WaveMixer mixer(48000);
    std::vector<std::shared_ptr<SampleBuffer>> sounds;
    for (int voice = 0; voice < 16; ++voice) {
        sounds.push_back(Sound(1 + voice % 2, 22050 + 1000 * voice, 300 + 150 * voice));
    }
    std::atomic<bool> rendering{true};
    std::atomic<long> periods{0};
    std::atomic<float> lastPeak{1.0f};
    std::jthread audio([&] {
        std::vector<float> out(2 * 128);
        while (rendering) {
            mixer.render(out.data(), 128);
            float peak = 0.0f;
            for (float sample : out) peak = std::max(peak, std::abs(sample));
            lastPeak = peak;
            ++periods;
        }
    });
    auto awaitPeriods = [&](long count) {
        const long until = periods + count;
        while (periods < until) std::this_thread::yield();
    };
    for (int round = 0; round < 4000; ++round) {
        const int voice = round % 16;
        mixer.setVolumeAndPan(voice, -40 * (round % 50), 600 * (voice - 8));
        mixer.setRate(voice, round % 3 ? 0 : 8000 + 2000 * voice);
        mixer.setLooping(voice, round % 5 == 0);
        if (round % 7 == 3) {
            mixer.stop(voice);
        } else {
            mixer.start(voice, sounds[voice]);
        }
        mixer.collectEvents([](int) {});
        if (round % 32 == 31) awaitPeriods(1);
    }
    for (int voice = 0; voice < 16; ++voice) mixer.stop(voice);
    awaitPeriods(4);  // the fades out end within one period
    EXPECT_EQ(lastPeak, 0.0f);
    rendering = false;
    audio.join();
    mixer.collectEvents([](int) {});
    for (const auto& sound : sounds) EXPECT_EQ(sound.use_count(), 1);
}
