#pragma once
// Holds a real-time loop to a frame rate: each frame is due one period after the last,
// and a loop that fell behind by more than a period starts counting afresh rather than
// racing to catch up. It only tells when the next frame is due; the loop sleeps.
#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // `hz` frames a second; 0 or less means no cap (every frame is due at once).
    explicit FramePacer(double hz)
        : period_(hz > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz))
                         : Clock::duration::zero()) {}

    bool capped() const { return period_ > Clock::duration::zero(); }

    // When the frame after the one that ended at `now` may start.
    Clock::time_point Next(Clock::time_point now) {
        if (!capped()) return now;
        if (!started_ || now - due_ > period_) {
            started_ = true;
            due_ = now;
        }
        due_ += period_;
        return due_ < now ? now : due_;
    }

private:
    Clock::duration period_;
    Clock::time_point due_{};
    bool started_ = false;
};
