#pragma once
// Game and real time. Game time is scaled by timeScale and frozen at 0; real time and
// the unscaled delta always advance. Inside a fixed step, deltaTime is the fixed step.
#include <cstdint>

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return 0.02f; }
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static double timeAsDouble();
    static float timeScale();
    static void timeScale(float scale);
    static int64_t frameCount();
    // This frame's real time in nanoseconds, as the frame was given it (recordings).
    static int64_t unscaledDeltaTimeNs() { return clock().unscaledDtNs; }
    static float maximumDeltaTime() { return 1.0f / 3.0f; }
    static bool inFixedTimeStep();

    // Where the clock stands between frames: its times, fixed-step phase, frame count and
    // scale. A recorded run restores it at its start so its steps fall as they fell.
    struct Stand {
        int64_t realNs = 0, gameNs = 0, fixedNs = 0, frame = 0;
        float scale = 1.0f;
        bool operator==(const Stand&) const = default;
    };
    static Stand Save();
    static void Restore(const Stand& stand);

    static constexpr int64_t kFixedStepNs = 20'000'000;
    static constexpr int64_t kMaxFrameNs = 333'333'333;

private:
    friend class Engine;
    struct Clock {
        int64_t realNs = 0;         // real time since launch
        int64_t gameNs = 0;         // scaled game time since launch
        int64_t fixedNs = 0;        // game time of the last fixed step
        int64_t unscaledDtNs = 0;
        int64_t scaledDtNs = 0;
        float scale = 1.0f;
        bool inFixed = false;
        int64_t frame = 0;
    };
    static Clock& clock();
    // Advances the clock for a new frame; returns the number of fixed steps due.
    static int BeginFrame(int64_t realDeltaNs);
    static void Reset();
};
