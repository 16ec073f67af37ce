#include "metronome/beat_thread.h"

#include "base/realtime_priority.h"
#include "components/link/link_session.h"

#include <cmath>

namespace oq {

namespace {

std::int64_t ns(BeatThread::Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

BeatThread::Clock::time_point time(std::int64_t ns) {
    return BeatThread::Clock::time_point(
        std::chrono::duration_cast<BeatThread::Clock::duration>(std::chrono::nanoseconds(ns)));
}

// How often a thread that follows a session looks at it again while it waits for a beat, so
// that a tempo a peer changed moves the beat in time.
constexpr auto kSessionLook = std::chrono::milliseconds(20);

}  // namespace

BeatThread::BeatThread(std::function<void(Clock::time_point, bool)> tick, Clock::duration lead)
    : tick_(std::move(tick)), lead_(lead) {}

BeatThread::~BeatThread() {
    stop();
}

void BeatThread::start(Clock::duration interval) {
    stop();
    schedule_.start(Clock::now(), interval);
    sessionFound_ = false;
    afterBeat_ = false;
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    // A beat should not queue behind the user-interface thread for a core. Where the system
    // refuses real-time scheduling the thread keeps the ordinary one.
    requestRealtimePriority(thread_.native_handle(), kBeatThreadPriority);
}

void BeatThread::changeInterval(Clock::duration interval) {
    {
        std::lock_guard lock(mutex_);
        schedule_.changeInterval(interval);
    }
    wake_.notify_one();
}

void BeatThread::follow(const LinkSession* session) {
    {
        std::lock_guard lock(mutex_);
        if (session == session_) return;
        session_ = session;
        sessionFound_ = false;
        afterBeat_ = false;
        if (!session) schedule_.start(Clock::now(), schedule_.interval());
    }
    wake_.notify_one();
}

void BeatThread::stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

BeatThread::Clock::time_point BeatThread::nextTick(Clock::time_point now, bool& onBeat) {
    Clock::time_point beat = schedule_.nextBeat();
    if (session_) {
        // A beat far behind (the session's grid jumped when it met another) is not made up.
        if (sessionFound_) {
            const Clock::time_point due = time(session_->timeOfBeat(sessionBeat_, kQuantum));
            const auto beatLength = time(session_->timeOfBeat(sessionBeat_ + 1, kQuantum)) - due;
            sessionFound_ = due > now - beatLength / 2;
        }
        if (!sessionFound_) {
            sessionBeat_ = std::ceil(session_->beatAt(ns(now + lead_), kQuantum));
            sessionFound_ = true;
            afterBeat_ = false;
        }
        beat = time(session_->timeOfBeat(sessionBeat_, kQuantum));
    }
    onBeat = true;
    const int ticks = ticksPerBeat_.load();
    if (!afterBeat_ || ticks_ + 1 >= ticks) return beat;
    onBeat = false;
    if (session_) {
        return time(session_->timeOfBeat(sessionBeat_ - 1 + double(ticks_ + 1) / ticks, kQuantum));
    }
    return lastBeat_ + (beat - lastBeat_) * (ticks_ + 1) / ticks;
}

void BeatThread::played(bool onBeat, Clock::time_point time) {
    if (!onBeat) {
        ++ticks_;
        return;
    }
    if (session_) {
        sessionBeat_ += 1;
    } else {
        schedule_.due(time + lead_);
    }
    afterBeat_ = true;
    lastBeat_ = time;
    ticks_ = 0;
}

void BeatThread::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Woken early by a stop, a new interval or another grid, it looks again at what is due.
        const Clock::time_point now = Clock::now();
        bool onBeat = true;
        const Clock::time_point tick = nextTick(now, onBeat);
        if (tick > now + lead_) {
            const Clock::time_point wake = tick - lead_;
            wake_.wait_until(lock, session_ ? std::min(wake, now + kSessionLook) : wake);
            continue;
        }
        played(onBeat, tick);
        // A tick between beats whose follower is already due too is left out: the count of
        // ticks just switched on in the middle of a beat.
        if (!onBeat) {
            bool nextOnBeat = true;
            if (nextTick(now, nextOnBeat) < now && !nextOnBeat) continue;
        }
        lock.unlock();
        tick_(tick, onBeat);
        lock.lock();
    }
}

}  // namespace oq
