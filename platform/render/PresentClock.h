#pragma once
// Times the window's presented frames and logs two figures that launch and frame-rate
// measurements read from outside the process: the wall-clock moment of the first present
// (a launcher compares it with the moment it started the program, so the figure covers
// loading, linking, the context and the first scene), and on close the mean interval
// between presents after the first one.
#include <chrono>
#include <cstdint>

class PresentClock {
public:
    PresentClock() = default;
    PresentClock(const PresentClock&) = delete;
    PresentClock& operator=(const PresentClock&) = delete;
    ~PresentClock();

    // Right after a frame has been handed to the display.
    void Presented();
    int64_t frames() const { return frames_; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point first_;
    Clock::time_point last_;
    int64_t frames_ = 0;
};
