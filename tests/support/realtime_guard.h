#pragma once
// Proves that code meant for the audio thread neither allocates nor locks. While a thread is
// inside a RealtimeSection, every call it makes to the malloc family (malloc, calloc, realloc,
// free, aligned_alloc, posix_memalign, memalign, valloc) or to pthread_mutex_lock/trylock is
// counted. The functions are interposed by realtime_guard.cpp, which only the test programs that
// check the audio thread link. The callbacks the JACK and PulseAudio servers call are each run
// inside a section (realtime_callbacks.cpp), so a test through the real servers checks them too.
#include "components/audio/devices/offline_audio_device.h"

#include <string>
#include <vector>

namespace oq {

// Marks the calling thread as real-time until destroyed; sections nest.
class RealtimeSection {
  public:
    RealtimeSection() noexcept;
    ~RealtimeSection();
    RealtimeSection(const RealtimeSection&) = delete;
    RealtimeSection& operator=(const RealtimeSection&) = delete;
};

// Inside a section, a stretch that is not the program's own to answer for (a library's call that
// does its own housekeeping); the section resumes when this is destroyed.
class RealtimeExemption {
  public:
    RealtimeExemption() noexcept;
    ~RealtimeExemption();
    RealtimeExemption(const RealtimeExemption&) = delete;
    RealtimeExemption& operator=(const RealtimeExemption&) = delete;

  private:
    int depth_;
};

// What threads did inside sections since the check began. One check at a time.
class RealtimeCheck {
  public:
    RealtimeCheck() noexcept;
    long sections() const;
    // "" while nothing was caught, else "2 allocations, 1 frees, 0 locks, first aligned_alloc":
    // allocations count every call of the family but free, frees those of a non-null pointer.
    std::string report() const;
};

// `periods` periods of the device, each rendered inside a section, one after another. The
// device's own buffer must have been made by an earlier pull().
std::vector<float> pullInRealtimeSections(OfflineAudioDevice& device, int periods);

// Under a sanitizer its allocator's hooks count allocations, which are then reported as
// "an allocation" rather than by the function's name; the thread sanitizer must see every lock
// itself, so there locks are not counted.
bool realtimeAllocationsAreNamed();

}  // namespace oq
