#pragma once
// The real time between the last two frames, for what must keep moving while a run is
// frozen at time scale 0 (the start countdown, the continue offer, flipbooks). It runs
// before every other behaviour of the frame, so its readers see this frame's value.
//
// While a full-screen advertisement covers the game it reads 0: on a phone the game
// stands still under the ad, so a countdown behind it (the continue offer's, the run's
// restart) waits for the player instead of running out unseen.
#include <limits>

#include "platform/core/Behaviour.h"

class TimeZO : public MonoBehaviour {
public:
    // Real time since application start at the previous frame; 0 at creation, so the
    // first frame of a new TimeZO reports the whole time since start.
    float lastTime = 0;

    static float DeltaTime() { return deltaTime_; }

    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void Update() override;

private:
    static inline float deltaTime_ = 0;
};
