#pragma once
// Runs frames until a condition holds, giving worker threads time between frames. Only
// the outcome is checked; the wall-clock limit just keeps a broken test from hanging.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/HeadlessDriver.h"

inline bool PumpUntil(HeadlessDriver& driver, const std::function<bool()>& done, double wallSeconds = 20.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        driver.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
