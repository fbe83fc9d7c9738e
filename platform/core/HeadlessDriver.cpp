/*
 * Advances the engine frame by frame: RunFor and RunUntil both loop over Step, and once afterFrame
 * has stopped the driver it stays stopped.
 */
#include "platform/core/HeadlessDriver.h"

#include <algorithm>

#include "platform/core/Engine.h"

HeadlessDriver::HeadlessDriver(int fps) : fps_(std::max(1, fps)) {}

int64_t HeadlessDriver::TickAt(int64_t frame) const { return frame * 1'000'000'000LL / fps_; }

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames && !stopped_; ++i) {
        int64_t dt = frameNs ? frameNs() : 0;
        // Subtracting rounded-down totals loses nothing over time: at 60 fps three frames take
        // 16666666, 16666667 and 16666667 ns, exactly 50000000 together.
        if (dt <= 0) dt = TickAt(frames_ + 1) - TickAt(frames_);
        ++frames_;
        Engine::Get().Frame(dt);
        if (afterFrame && !afterFrame()) stopped_ = true;
    }
}

void HeadlessDriver::RunFor(double seconds) {
    int64_t target = frames_ + static_cast<int64_t>(seconds * fps_ + 0.5);
    while (frames_ < target && !stopped_) Step();
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames && !stopped_; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

double HeadlessDriver::seconds() const { return TickAt(frames_) * 1e-9; }
