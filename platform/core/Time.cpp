/*
 * Keeps one process-wide clock in whole nanoseconds, so long runs add up without floating-point
 * drift; the readers convert to seconds on the way out. Each frame advances real time by the full
 * delta and game time by a capped, scaled one, then reports how many fixed steps fit in between.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

Time::Clock& Time::clock() {
    static Clock c;
    return c;
}

int Time::BeginFrame(int64_t realDeltaNs) {
    Clock& c = clock();
    realDeltaNs = std::max<int64_t>(0, realDeltaNs);
    c.frame++;
    c.realNs += realDeltaNs;
    c.unscaledDtNs = realDeltaNs;
    // Only game time is capped: a 2 s stall adds 2 s to realNs but a third of a second to gameNs
    // at scale 1.
    int64_t capped = std::min(realDeltaNs, kMaxFrameNs);
    c.scaledDtNs = static_cast<int64_t>(std::llround(static_cast<double>(capped) * c.scale));
    c.gameNs += c.scaledDtNs;
    // Steps due now; they all run even if one of them sets the time scale to 0.
    int64_t due = (c.gameNs - c.fixedNs) / kFixedStepNs;
    // With gameNs 50 ms past fixedNs, two 20 ms steps are due; fixedNs is not moved here.
    return static_cast<int>(std::max<int64_t>(0, due));
}

void Time::Reset() { clock() = Clock{}; }

Time::Stand Time::Save() {
    const Clock& c = clock();
    return {c.realNs, c.gameNs, c.fixedNs, c.frame, c.scale};
}

// Both frame deltas and inFixed are not part of a Stand, so they keep their current values.
void Time::Restore(const Stand& stand) {
    Clock& c = clock();
    c.realNs = stand.realNs;
    c.gameNs = stand.gameNs;
    c.fixedNs = stand.fixedNs;
    c.frame = stand.frame;
    c.scale = stand.scale;
}

float Time::deltaTime() {
    const Clock& c = clock();
    return c.inFixed ? fixedDeltaTime() : static_cast<float>(c.scaledDtNs * 1e-9);
}
float Time::unscaledDeltaTime() { return static_cast<float>(clock().unscaledDtNs * 1e-9); }
double Time::timeAsDouble() {
    const Clock& c = clock();
    return (c.inFixed ? c.fixedNs : c.gameNs) * 1e-9;
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::fixedTime() { return static_cast<float>(clock().fixedNs * 1e-9); }
float Time::unscaledTime() { return static_cast<float>(clock().realNs * 1e-9); }
double Time::realtimeSinceStartupAsDouble() { return clock().realNs * 1e-9; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
float Time::timeScale() { return clock().scale; }
void Time::timeScale(float s) { clock().scale = std::max(0.0f, s); }
int64_t Time::frameCount() { return clock().frame; }
bool Time::inFixedTimeStep() { return clock().inFixed; }
