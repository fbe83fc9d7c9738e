#include "app/OutsideAnswers.h"

#include <chrono>
#include <thread>

#include "platform/core/HeadlessDriver.h"
#include "platform/core/Time.h"
#include "platform/web/WebTransfers.h"

void OutsideAnswers::LetLand(HeadlessDriver& clock) {
    using WallClock = std::chrono::steady_clock;
    const auto deadline = WallClock::now() + std::chrono::duration<double>(kMostSeconds);
    Time::timeScale(0);
    int quiet = 0;
    while (quiet < kQuietFrames && WallClock::now() < deadline) {
        clock.Step();
        // Worker threads get the processor between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        quiet = WebTransfers::Open() > 0 ? 0 : quiet + 1;
    }
}
