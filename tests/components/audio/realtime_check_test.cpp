// The real-time check itself: a render that builds a text, takes aligned memory or locks a mutex
// on every period is caught and named, however the mixer around it behaves.
#include "components/audio/devices/offline_audio_device.h"
#include "components/audio/playback/wave_mixer.h"
#include "support/realtime_guard.h"

#include <QString>

#include <cstdlib>
#include <functional>
#include <mutex>

namespace {

// The mixer's render with something done before it on every period.
struct RenderWith : AudioRenderer {
    WaveMixer mixer{48000};
    std::function<void()> extra;
    void render(float* stereo, int frames) noexcept override {
        extra();
        mixer.render(stereo, frames);
    }
};

std::mutex sharedLock;
void* volatile aligned = nullptr;  // kept, so that the compiler keeps the allocation

TEST(RealtimeCheck, CatchesAndNamesWhatARenderMustNotDo) {
    const struct {
        const char* name;
        std::function<void()> extra;
        const char* first;
        long allocations, frees, locks;
    } cases[] = {
        {"a text", [] { (void)QString::number(1234567.5).size(); }, "malloc", 1, 1, 0},
        {"aligned memory",
         [] {
             aligned = std::aligned_alloc(64, 256);
             std::free(aligned);
         },
         "aligned_alloc", 1, 1, 0},
        {"a mutex", [] { const std::lock_guard hold(sharedLock); }, "pthread_mutex_lock", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderWith renderer;
        renderer.extra = c.extra;
        OfflineAudioDevice device(AudioStreamFormat{48000, 256, 2});
        ASSERT_TRUE(device.start(renderer));
        device.pull();
        const RealtimeCheck check;
        for (int i = 0; i < 4; ++i) {
            const RealtimeSection section;
            device.pull();
        }
        c.extra();  // outside a section nothing counts
        const bool named = realtimeAllocationsAreNamed() || c.locks;
        EXPECT_EQ(check.report(), std::to_string(4 * c.allocations) + " allocations, " +
                                      std::to_string(4 * c.frees) + " frees, " +
                                      std::to_string(4 * c.locks) + " locks, first " +
                                      (named ? c.first : "an allocation"));
    }
}

}  // namespace
