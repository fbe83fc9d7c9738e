/*
 * Checks that work queued through MainThreadExecuter runs on the main thread when driver.Step
 * plays a frame. Worker threads queue callbacks or routines, and the main thread then steps frames
 * and looks at the results. Work queued before the dispatcher exists waits for it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/tools/MainThreadExecuter.h"
#include "tests/support/EngineFixture.h"

namespace {
class MainThreadExecuterTest : public EngineTest {};

TEST_F(MainThreadExecuterTest, WorkerCallbacksRunOnTheMainThreadInTheOrderEachWorkerQueued) {
    MainThreadExecuter::Instance();
    constexpr int kWorkers = 4;
    constexpr int kEach = 300;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Needs no lock, and neither does offMainThread, as long as the callbacks keep to one thread.
    std::vector<std::pair<int, int>> ran;   // touched only on the main thread
    bool offMainThread = false;
    std::atomic<int> queued{0};

    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; i < kEach; ++i) {
                // w and i are copied because the callback runs in a later frame, when the loop has
                // moved on.
                MainThreadExecuter::executeInUpdate([&, w, i] {
                    offMainThread |= std::this_thread::get_id() != mainThread;
                    ran.emplace_back(w, i);
                });
                // Raised only after the callback is in the queue, so a count of 4 * 300 = 1200
                // means that all of them have been queued.
                ++queued;
            }
        });
    // Frames run while the workers are still queueing.
    while (queued.load() < kWorkers * kEach) {
        driver.Step();
        std::this_thread::yield();
    }
    for (auto& t : workers) t.join();
    // Runs what was queued after the loop's last frame.
    driver.Step();

    ASSERT_EQ(ran.size(), static_cast<size_t>(kWorkers * kEach));
    EXPECT_FALSE(offMainThread);
    // Order is kept within a worker, not between workers. After (2,0), (0,0), (2,1) the next
    // expected indexes are {1, 0, 2, 0}.
    std::vector<int> next(kWorkers, 0);
    for (auto [w, i] : ran) {
        EXPECT_EQ(i, next[w]) << "worker " << w;
        next[w] = i + 1;
    }
}

TEST_F(MainThreadExecuterTest, CallbacksQueuedInOneFrameRunTogetherAtTheNext) {
    MainThreadExecuter::Instance();
    std::vector<std::string> ran;
    std::thread worker([&] {
        MainThreadExecuter::executeInUpdate([&] { ran.push_back("first"); });
        MainThreadExecuter::executeInUpdate([&] { ran.push_back("second"); });
    });
    // Joining first makes the check below mean something: both callbacks are queued by now and
    // still have not run.
    worker.join();
    EXPECT_TRUE(ran.empty());
    driver.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadExecuterTest, ACallbackQueuedByACallbackWaitsForTheNextFrame) {
    std::vector<std::string> ran;
    // Queueing from the main thread needs no earlier Instance call. Leaving the inner callback for
    // the next frame also means that one which queues itself again cannot hold up a frame for
    // ever.
    MainThreadExecuter::executeInUpdate([&] {
        ran.push_back("outer");
        MainThreadExecuter::executeInUpdate([&] { ran.push_back("inner"); });
    });
    driver.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    driver.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadExecuterTest, WorkerQueueingBeforeTheDispatcherExistsIsKeptForIt) {
    bool ran = false;
    std::thread([&] { MainThreadExecuter::executeInUpdate([&] { ran = true; }); }).join();
    EXPECT_EQ(FindObjectOfType<MainThreadExecuter>(true), nullptr);   // a worker never makes objects
    MainThreadExecuter::Instance();
    driver.Step();
    EXPECT_TRUE(ran);
}

TEST_F(MainThreadExecuterTest, AMissingCallbackIsAnArgumentError) {
    EXPECT_THROW(MainThreadExecuter::executeInUpdate(nullptr), std::invalid_argument);
}

// Writes 1 before its first wait and 2 a frame later, so the number tells how far it got. The
// pointer has to stay valid until the routine ends.
Routine Mark(int* steps) {
    *steps = 1;
    co_await NextFrame();
    *steps = 2;
}

TEST_F(MainThreadExecuterTest, QueuedRoutinesStartOnTheDispatcherAtTheNextFrame) {
    int steps = 0;
    std::thread([&] { MainThreadExecuter::executeCoroutine(Mark(&steps)); }).join();
    MainThreadExecuter::Instance();
    // Neither calling Mark nor creating the dispatcher runs the body; it goes 0, 1, 2 with the two
    // steps.
    EXPECT_EQ(steps, 0);
    driver.Step();
    EXPECT_EQ(steps, 1);
    driver.Step();
    EXPECT_EQ(steps, 2);
}
}  // namespace
