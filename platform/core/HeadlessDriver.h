#pragma once
// Drives the engine from a virtual clock at a fixed frame rate, in integer ticks so long
// runs do not drift. Tests and the headless runner use it; its real time is this clock.
#include <cstdint>
#include <functional>

class HeadlessDriver {
public:
    explicit HeadlessDriver(int fps = 60);

    void Step(int frames = 1);
    // Runs frames until `seconds` of virtual real time have passed.
    void RunFor(double seconds);
    // Runs until the predicate holds (checked after each frame); false if maxFrames ran out.
    bool RunUntil(const std::function<bool()>& done, int64_t maxFrames);

    // Called after every frame; returning false stops the driver: no further frame runs
    // and RunUntil gives up (a viewer closing its window).
    std::function<bool()> afterFrame;
    bool stopped() const { return stopped_; }
    // When set, asked before every frame for its real time in nanoseconds; 0 (or unset)
    // keeps the fixed rate's tick (a recording played on its own frame times).
    std::function<int64_t()> frameNs;

    int fps() const { return fps_; }
    int64_t frames() const { return frames_; }
    double seconds() const;

private:
    int64_t TickAt(int64_t frame) const;
    int fps_;
    int64_t frames_ = 0;
    bool stopped_ = false;
};
