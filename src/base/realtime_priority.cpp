/*
 * Sets SCHED_FIFO with reset-on-fork on one thread; any failure shows only as false.
 */
#include "base/realtime_priority.h"

#include <sched.h>

namespace oq {

bool requestRealtimePriority(pthread_t thread, int priority) {
    sched_param parameters{};
    parameters.sched_priority = priority;
    return pthread_setschedparam(thread, SCHED_FIFO | SCHED_RESET_ON_FORK, &parameters) == 0;
}

}  // namespace oq
