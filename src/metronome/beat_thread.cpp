#include "metronome/beat_thread.h"

#include "base/realtime_priority.h"

namespace oq {

BeatThread::BeatThread(std::function<void(Clock::time_point)> beat, Clock::duration lead)
    : beat_(std::move(beat)), lead_(lead) {}

BeatThread::~BeatThread() {
    Stop();
}

void BeatThread::Start(Clock::duration interval) {
    Stop();
    schedule_.Start(Clock::now(), interval);
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
    // A beat should not queue behind the user-interface thread for a core. Where the system
    // refuses real-time scheduling the thread keeps the ordinary one.
    RequestRealtimePriority(thread_.native_handle(), kBeatThreadPriority);
}

void BeatThread::ChangeInterval(Clock::duration interval) {
    {
        std::lock_guard lock(mutex_);
        schedule_.ChangeInterval(interval);
    }
    wake_.notify_one();
}

void BeatThread::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BeatThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Woken early by a stop or a new interval, it looks again at what is due.
        const Clock::time_point beat = schedule_.nextBeat();
        if (!schedule_.Due(Clock::now() + lead_)) {
            wake_.wait_until(lock, beat - lead_);
            continue;
        }
        lock.unlock();
        beat_(beat);
        lock.lock();
    }
}

}  // namespace oq
