#include "metronome/beat_thread.h"

#include <pthread.h>
#include <sched.h>

namespace oq {

BeatThread::BeatThread(std::function<void()> beat) : beat_(std::move(beat)) {}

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
    sched_param priority{};
    priority.sched_priority = 10;
    pthread_setschedparam(thread_.native_handle(), SCHED_FIFO, &priority);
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
        if (!schedule_.Due(Clock::now())) {
            wake_.wait_until(lock, schedule_.nextBeat());
            continue;
        }
        lock.unlock();
        beat_();
        lock.lock();
    }
}

}  // namespace oq
