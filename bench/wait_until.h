#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <thread>

// Keeps the user-interface thread's events flowing (the pads decode on a worker) while waiting;
// false when `milliseconds` passed before `done` held.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
