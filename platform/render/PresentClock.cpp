/*
 * Counts presented frames and logs the first one's time, then the mean interval at destruction.
 */
#include "platform/render/PresentClock.h"

#include <cstdio>
#include <string>

#include "platform/core/Debug.h"

void PresentClock::Presented() {
    last_ = Clock::now();
    // Only the first call goes on to set first_ and log.
    if (frames_++ > 0) return;
    first_ = last_;
    // The steady clock has no fixed link to the epoch, so this figure needs system_clock.
    const double epoch = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    char line[96];
    std::snprintf(line, sizeof line, "Window: first frame presented at %.6f s since the epoch", epoch);
    Debug::Log(line);
}

PresentClock::~PresentClock() {
    // N presents span N - 1 intervals; one frame would divide by zero.
    if (frames_ < 2) return;
    const double ms = std::chrono::duration<double, std::milli>(last_ - first_).count() / static_cast<double>(frames_ - 1);
    char line[128];
    std::snprintf(line, sizeof line, "Window: %lld frames presented, %.2f ms per frame after the first (%.1f fps)",
                  static_cast<long long>(frames_), ms, 1000.0 / ms);
    Debug::Log(line);
}
