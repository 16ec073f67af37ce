#pragma once

#include <pthread.h>

namespace oq {

// Priorities of the program's own time-keeping threads, below the audio server's (JACK runs
// its clients near 70, PulseAudio its devices at 5): a beat or a due MIDI message must not
// queue behind ordinary work for a core, but never before the sound.
inline constexpr int kBeatThreadPriority = 10;
inline constexpr int kMidiSenderPriority = 10;

// Asks for first-in-first-out real-time scheduling of `thread` at `priority`; children forked
// from it start ordinary again. Where the system refuses (no rtprio limit, no CAP_SYS_NICE) the
// thread keeps the ordinary scheduling and false says so.
bool requestRealtimePriority(pthread_t thread, int priority);

}  // namespace oq
