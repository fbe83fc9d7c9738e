#include "app/OutsideAnswers.h"

#include <chrono>
#include <thread>

#include "platform/core/HeadlessDriver.h"
#include "platform/core/Time.h"
#include "platform/services/ServiceThread.h"
#include "platform/web/WebTransfers.h"
#include "sdk/tools/MainThreadExecuter.h"

namespace {
// Something outside the main loop may still hand the game an answer. The service thread
// is asked first: a job hands its answer on (to the main-thread queue, or as a new web
// request) before it counts as done, so nothing slips between the looks.
bool AnswersOnTheWay() {
    if (!ServiceThread::Idle()) return true;
    if (!MainThreadExecuter::Idle()) return true;
    return WebTransfers::Open() > 0;
}
}  // namespace

void OutsideAnswers::LetLand(HeadlessDriver& clock) {
    using WallClock = std::chrono::steady_clock;
    const auto deadline = WallClock::now() + std::chrono::duration<double>(kMostSeconds);
    Time::timeScale(0);
    int quiet = 0;
    while (quiet < kQuietFrames && WallClock::now() < deadline) {
        clock.Step();
        if (AnswersOnTheWay()) {
            quiet = 0;
            // The worker threads get the processor between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            ++quiet;
        }
    }
}
