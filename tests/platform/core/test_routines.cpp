/*
 * Pins down when coroutines run relative to frames, and what stops them. Each test starts a
 * routine on a host component, advances the headless driver by whole frames or by seconds, then
 * compares a counter or an ordered trace with what those frames should have produced. Starting a
 * routine already runs its first stretch, so expected counts depend on whether the body counts
 * before or after its first wait. The last test applies the same stepping to an asynchronous scene
 * load.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {
class Host : public Behaviour {};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> trace;
};

TEST_F(RoutineTest, StartingRunsAtOnceUpToTheFirstWait) {
    // State comes in as reference parameters, not captures: a coroutine frame stores its
    // parameters, while captures stay in the lambda object and dangle if that dies first. The
    // referenced variable must still outlive the routine.
    auto r = [](std::vector<std::string>& t) -> Routine {
        t.push_back("before");
        co_await NextFrame();
        t.push_back("after");
    };
    host->StartCoroutine(r(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
    driver.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, ZeroSecondWaitStillWaitsAFrame) {
    int resumed = 0;
    auto r = [](int& n) -> Routine {
        co_await WaitForSeconds(0);
        ++n;
    };
    driver.Step();
    host->StartCoroutine(r(resumed));
    EXPECT_EQ(resumed, 0);
    driver.Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, GameTimeWaitFreezesAtTimeScaleZeroWhileRealtimeWaitRuns) {
    bool game = false, real = false;
    auto wait = [](bool& flag, bool realtime) -> Routine {
        if (realtime)
            co_await WaitForSecondsRealtime(1.0f);
        else
            co_await WaitForSeconds(1.0f);
        flag = true;
    };
    host->StartCoroutine(wait(game, false));
    host->StartCoroutine(wait(real, true));
    Time::timeScale(0);
    // With the scale at 0, 1.5 real seconds finish the one-second realtime wait while game time
    // gains nothing. The later 1.1 seconds at scale 1 are then enough for the other.
    driver.RunFor(1.5);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Time::timeScale(1);
    driver.RunFor(1.1);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    int ticks = 0;
    auto loop = [](int& n) -> Routine {
        while (true) {
            ++n;
            co_await NextFrame();
        }
    };
    host->StartCoroutine(loop(ticks));
    host->enabled(false);
    driver.Step(3);
    // One tick from the start itself plus one for each of the three frames, despite the disabled
    // component.
    EXPECT_EQ(ticks, 4);
    host->enabled(true);
    host->gameObject()->SetActive(false);
    driver.Step(3);
    EXPECT_EQ(ticks, 4);
    host->gameObject()->SetActive(true);   // activation does not restart them
    driver.Step(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    auto r = []() -> Routine { co_return; };
    EXPECT_FALSE(host->StartCoroutine(r()));
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    int a = 0, b = 0;
    auto loop = [](int& n) -> Routine {
        while (true) {
            co_await NextFrame();
            ++n;
        }
    };
    Coroutine ca = host->StartCoroutine(loop(a));
    host->StartCoroutine(loop(b));
    driver.Step(2);
    host->StopCoroutine(ca);
    EXPECT_FALSE(ca.running());
    driver.Step(2);
    // This loop waits before it counts, so the start adds nothing: a has two frames before its
    // stop, b has those two and two more.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    host->StopAllCoroutines();
    driver.Step(2);
    EXPECT_EQ(b, 4);
}

TEST_F(RoutineTest, NestedRoutinesAndWaitingForAStartedRoutine) {
    auto inner = [](std::vector<std::string>& t) -> Routine {
        t.push_back("inner start");
        co_await NextFrame();
        co_await NextFrame();
        t.push_back("inner end");
    };
    auto outer = [&](std::vector<std::string>& t) -> Routine {
        // Awaiting a Routine runs it as part of this one, while the StartCoroutine call below
        // gives a separate coroutine that is awaited through its handle. Both must finish before
        // the next line runs.
        co_await inner(t);
        t.push_back("outer after inner");
        Coroutine c = host->StartCoroutine(inner(t));
        co_await c;
        t.push_back("outer end");
    };
    host->StartCoroutine(outer(trace));
    driver.Step(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner start", "inner end", "outer after inner", "inner start",
                                               "inner end", "outer end"}));
}

TEST_F(RoutineTest, NestedRoutineStopsWithItsParent) {
    int inner = 0;
    auto child = [](int& n) -> Routine {
        while (true) {
            co_await NextFrame();
            ++n;
        }
    };
    // Captures child by reference, so this lambda and child must both outlive the routine; as
    // locals of the test they last through the steps below.
    auto parent = [&](int& n) -> Routine { co_await child(n); };
    Coroutine c = host->StartCoroutine(parent(inner));
    driver.Step(2);
    host->StopCoroutine(c);
    driver.Step(3);
    // Two frames ran before the stop. A child that outlived its parent would have reached 5.
    EXPECT_EQ(inner, 2);
}

TEST_F(RoutineTest, WaitUntilFixedUpdateAndEndOfFrame) {
    bool gate = false;
    auto until = [](bool& g, std::vector<std::string>& t) -> Routine {
        co_await WaitUntil([&g] { return g; });
        t.push_back("until");
    };
    auto fixed = [](std::vector<std::string>& t) -> Routine {
        co_await WaitForFixedUpdate();
        t.push_back("fixed " + std::to_string(Time::frameCount()));
    };
    auto endOfFrame = [](std::vector<std::string>& t) -> Routine {
        co_await WaitForEndOfFrame();
        t.push_back("end " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(until(gate, trace));
    host->StartCoroutine(fixed(trace));
    driver.Step();   // frame 1: no fixed step at 60 fps yet
    host->StartCoroutine(endOfFrame(trace));   // resumes in this frame's end phase — the next frame run
    driver.Step();   // frame 2: the first fixed step
    gate = true;
    driver.Step();
    // At 60 fps one frame is about 0.0167 s, short of the 0.02 s fixed step; two frames make 0.033
    // s, so the first step falls in frame 2, ahead of that frame's end phase. The gate opens only
    // after frame 2, which puts "until" last.
    EXPECT_EQ(trace, (std::vector<std::string>{"fixed 2", "end 2", "until"}));
}

TEST_F(RoutineTest, InvokeCallsAfterTheDelayAndRepeats) {
    int calls = 0;
    host->InvokeRepeating([&] { ++calls; }, 0.5f, 0.25f);
    EXPECT_TRUE(host->IsInvoking());
    driver.RunFor(1.01);
    // The extra 0.01 s gives the call due at 1.0 room for frame rounding, and the next one, at
    // 1.25, is still well off.
    EXPECT_EQ(calls, 3);   // 0.5, 0.75, 1.0
    host->CancelInvoke();
    driver.RunFor(1.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutineTest, AsyncSceneLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::RegisterScene("Next", [] { GameObject::Create("next"); });
    auto op = SceneManager::LoadSceneAsync("Next");
    // Set before the first step, so the load cannot activate during the ten frames below.
    op->allowSceneActivation(false);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        driver.Step();
        seen.push_back(op->progress());
    }
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("next"), nullptr);

    bool resumed = false;
    auto waiter = [](std::shared_ptr<AsyncOperation> o, bool& flag) -> Routine {
        // The shared pointer is taken by value, so the suspended routine keeps the operation
        // alive.
        co_await WaitFor(o);
        flag = true;
    };
    auto* keeper = GameObject::Create("keeper");
    // The waiter's host has to survive the scene change, or its routine would end with it and
    // resumed would stay false.
    DontDestroyOnLoad(keeper);
    keeper->AddComponent<Host>()->StartCoroutine(waiter(op, resumed));
    op->allowSceneActivation(true);
    driver.Step(3);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("next"), nullptr);
    EXPECT_TRUE(resumed);
}
}  // namespace
