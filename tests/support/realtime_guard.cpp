// The malloc family and the mutex locks, interposed: the program's own definitions come first in
// the symbol search, so every library reaches these, and they forward to the next definition
// (the C library's). Counting reads a thread-local flag and bumps an atomic: it neither allocates
// nor locks itself.
#include "support/realtime_guard.h"

// A sanitizer owns the malloc family: there its allocator's hooks count the calls instead, and
// the mutex locks are counted as everywhere (forwarded to the sanitizer's own), except under the
// thread sanitizer, which must see every lock itself.
#if defined(__has_feature)
#define OQ_HAS_FEATURE(feature) __has_feature(feature)
#else
#define OQ_HAS_FEATURE(feature) 0
#endif
#if defined(__SANITIZE_THREAD__) || OQ_HAS_FEATURE(thread_sanitizer)
#define OQ_REALTIME_SANITIZED 1
#define OQ_REALTIME_LOCKS_COUNTED 0
#elif defined(__SANITIZE_ADDRESS__) || OQ_HAS_FEATURE(address_sanitizer)
#define OQ_REALTIME_SANITIZED 1
#define OQ_REALTIME_LOCKS_COUNTED 1
#else
#define OQ_REALTIME_SANITIZED 0
#define OQ_REALTIME_LOCKS_COUNTED 1
#endif

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace oq {

namespace {

constinit thread_local int sectionDepth = 0;
std::atomic<long> sectionCount{0};
std::atomic<long> allocationCount{0};
std::atomic<long> freeCount{0};
std::atomic<long> lockCount{0};
std::atomic<const char*> firstCall{nullptr};

[[maybe_unused]] void countCall(std::atomic<long>& counter, const char* name) noexcept {
    if (sectionDepth == 0) return;
    counter.fetch_add(1, std::memory_order_relaxed);
    const char* none = nullptr;
    firstCall.compare_exchange_strong(none, name);
    // Under a debugger, OQ_REALTIME_TRAP=1 stops at the call caught, to show who made it.
    if (std::getenv("OQ_REALTIME_TRAP")) __builtin_trap();
}

}  // namespace

RealtimeSection::RealtimeSection() noexcept {
    if (sectionDepth++ == 0) sectionCount.fetch_add(1, std::memory_order_relaxed);
}

RealtimeSection::~RealtimeSection() {
    --sectionDepth;
}

RealtimeExemption::RealtimeExemption() noexcept : depth_(std::exchange(sectionDepth, 0)) {}

RealtimeExemption::~RealtimeExemption() {
    sectionDepth = depth_;
}

RealtimeCheck::RealtimeCheck() noexcept {
    for (auto* counter : {&sectionCount, &allocationCount, &freeCount, &lockCount}) *counter = 0;
    firstCall = nullptr;
}

long RealtimeCheck::sections() const {
    return sectionCount;
}

std::string RealtimeCheck::report() const {
    const char* first = firstCall.load();
    if (!first) return {};
    return std::to_string(allocationCount) + " allocations, " + std::to_string(freeCount) +
           " frees, " + std::to_string(lockCount) + " locks, first " + first;
}

std::vector<float> pullInRealtimeSections(OfflineAudioDevice& device, int periods) {
    std::vector<float> all;
    all.reserve(static_cast<std::size_t>(periods) * device.format().periodFrames * 2);
    for (int i = 0; i < periods; ++i) {
        const std::vector<float>* period = nullptr;
        {
            const RealtimeSection section;
            period = &device.pull();
        }
        all.insert(all.end(), period->begin(), period->end());
    }
    return all;
}

bool realtimeAllocationsAreNamed() {
    return !OQ_REALTIME_SANITIZED;
}

}  // namespace oq

#if OQ_REALTIME_SANITIZED

extern "C" {

// Called by the sanitizer's allocator on every allocation and free, whichever function made it.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    oq::countCall(oq::allocationCount, "an allocation");
}

void __sanitizer_free_hook(const volatile void* memory) {
    if (memory) oq::countCall(oq::freeCount, "free");
}

}  // extern "C"

#endif

#if !OQ_REALTIME_SANITIZED || OQ_REALTIME_LOCKS_COUNTED

namespace {

struct {
    int (*lock)(pthread_mutex_t*);
    int (*trylock)(pthread_mutex_t*);
    void* (*malloc)(std::size_t);
    void* (*calloc)(std::size_t, std::size_t);
    void* (*realloc)(void*, std::size_t);
    void (*free)(void*);
    void* (*alignedAlloc)(std::size_t, std::size_t);
    int (*posixMemalign)(void**, std::size_t, std::size_t);
    void* (*memalign)(std::size_t, std::size_t);
    void* (*valloc)(std::size_t);
} real;

// dlsym may allocate while it looks the functions up: that comes from here and is never freed.
bool resolving = false;
alignas(std::max_align_t) char bootstrap[16384];
std::size_t bootstrapUsed = 0;

[[maybe_unused]] void* bootstrapAllocate(std::size_t size) noexcept {
    size = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (size > sizeof(bootstrap) - bootstrapUsed) return nullptr;
    void* memory = bootstrap + bootstrapUsed;
    bootstrapUsed += size;
    return memory;
}

[[maybe_unused]] bool fromBootstrap(const void* memory) noexcept {
    const char* at = static_cast<const char*>(memory);
    return at >= bootstrap && at < bootstrap + sizeof(bootstrap);
}

template <typename Function>
void look(Function& function, const char* name) noexcept {
    function = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The first allocation comes long before any second thread exists.
bool resolved() noexcept {
    if (real.free) return true;
    if (resolving) return false;
    resolving = true;
    look(real.lock, "pthread_mutex_lock");
    look(real.trylock, "pthread_mutex_trylock");
    look(real.malloc, "malloc");
    look(real.calloc, "calloc");
    look(real.realloc, "realloc");
    look(real.alignedAlloc, "aligned_alloc");
    look(real.posixMemalign, "posix_memalign");
    look(real.memalign, "memalign");
    look(real.valloc, "valloc");
    look(real.free, "free");
    resolving = false;
    return true;
}

using oq::countCall;

}  // namespace

extern "C" {

#if !OQ_REALTIME_SANITIZED

void* malloc(std::size_t size) noexcept {
    if (!resolved()) return bootstrapAllocate(size);
    countCall(oq::allocationCount, "malloc");
    return real.malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    if (!resolved()) return bootstrapAllocate(count * size);  // static memory starts zeroed
    countCall(oq::allocationCount, "calloc");
    return real.calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    if (!resolved()) return nullptr;
    countCall(oq::allocationCount, "realloc");
    if (!fromBootstrap(memory)) return real.realloc(memory, size);
    void* moved = real.malloc(size);
    if (moved)
        std::memcpy(moved, memory,
                    std::min<std::size_t>(
                        size, bootstrap + sizeof(bootstrap) - static_cast<char*>(memory)));
    return moved;
}

void free(void* memory) noexcept {
    if (!memory || fromBootstrap(memory) || !resolved()) return;
    countCall(oq::freeCount, "free");
    real.free(memory);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    if (!resolved()) return nullptr;
    countCall(oq::allocationCount, "aligned_alloc");
    return real.alignedAlloc(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    if (!resolved()) return ENOMEM;
    countCall(oq::allocationCount, "posix_memalign");
    return real.posixMemalign(memory, alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    if (!resolved()) return nullptr;
    countCall(oq::allocationCount, "memalign");
    return real.memalign(alignment, size);
}

void* valloc(std::size_t size) noexcept {
    if (!resolved()) return nullptr;
    countCall(oq::allocationCount, "valloc");
    return real.valloc(size);
}

#endif

// While the functions are being looked up only one thread runs, so nothing needs locking.
int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept {
    if (!resolved()) return 0;
    countCall(oq::lockCount, "pthread_mutex_lock");
    return real.lock(mutex);
}

int pthread_mutex_trylock(pthread_mutex_t* mutex) noexcept {
    if (!resolved()) return 0;
    countCall(oq::lockCount, "pthread_mutex_trylock");
    return real.trylock(mutex);
}

}  // extern "C"

#endif
