#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

// While in scope, no file may grow past `bytes`: a write beyond fails with EFBIG instead of
// ending the process, as SIGXFSZ stays ignored. A full disk, as far as the writer can tell.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        const rlimit limited{std::min(bytes, saved.rlim_max), saved.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    rlimit saved{};
};
