// The end of a real run: a crash through the game-over screen to the garage, a continue
// that carries the run on, and the Timer clock running out.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/PlayerManager.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "screens/run/GameInfoViewPresenter.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/run/OverViewPresenter.h"
#include "screens/run/PauseAni.h"
#include "screens/run/PauseViewPresenter.h"
#include "screens/anim/TangkuangAni.h"
#include "scenes/start/GarageScene.h"
#include "tests/scenes/SceneTest.h"

namespace {
bool Up(const Ref<Image>& img) { return img && img->gameObject()->activeInHierarchy(); }
bool Up(const Ref<Button>& btn) { return btn && btn->gameObject()->activeInHierarchy(); }

class RunGameOverTest : public SceneTest {
protected:
    // A mode One run on map 0, flat out past 100 km/h with only the traffic the test places.
    void SetUp() override {
        SceneTest::SetUp();
        Boot(0, ::ModeType::One, false);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PlayUntilStarted());
        HoldGas(true);
        ASSERT_TRUE(PlayUntil([] { return Car()->CurrentSpeed >= GameMgr::HighSpeed; }, 30.0));
        over = OverViewPresenter::Instance.get();
        ASSERT_NE(over, nullptr);
    }
    // Into a slower car in the player's own lane.
    void Crash() {
        ASSERT_NE(PlaceTraffic(2, 25.0f), nullptr);
        ASSERT_TRUE(PlayUntil([] { return GameMgr::Instance->over; }, 10.0));
    }
    OverViewPresenter* over = nullptr;
};

TEST_F(RunGameOverTest, ACrashLeadsThroughTheContinueOfferToTheResultsAndTheGarage) {
    PlayerManager* player = PlayerManager::Instance;
    const int32_t coins = player->Coins();
    auto run = Run();
    Crash();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t score = static_cast<int32_t>(run->score);
    const float distance = run->distance;
    const double crashedAt = driver.seconds();

    // The record is the crash's, and the mode's best score is kept at once.
    EXPECT_EQ(over->overArgs.modeType, ::ModeType::One);
    EXPECT_EQ(over->overArgs.score, score);
    EXPECT_FLOAT_EQ(over->overArgs.distance, distance);
    EXPECT_EQ(over->overArgs.miss, run->miss);
    EXPECT_GT(over->overArgs.totalCoins, 0);
    EXPECT_EQ(player->Score0(), score);
    // The screen covers the run at once; its pages and the coins wait for the delay.
    EXPECT_TRUE(over->UIRoot->activeInHierarchy());
    EXPECT_FALSE(GameInfoViewPresenter::Instance->UIRoot->activeInHierarchy());
    EXPECT_FALSE(GameViewPresenter::Instance->UIRoot->activeInHierarchy());
    EXPECT_FALSE(Up(over->imgCrashed));
    EXPECT_EQ(player->Coins(), coins);

    ASSERT_TRUE(PlayUntil([&] { return Up(over->imgCrashed); }, 30.0));
    EXPECT_GE(driver.seconds() - crashedAt, OverViewPresenter::kShowDelay);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(player->Coins(), coins + over->overArgs.totalCoins);
    EXPECT_TRUE(Up(over->btnFree));

    // The continue offer drains unanswered into the results page.
    ASSERT_TRUE(over->tangkuangAni && over->tangkuangAni->img);
    const double offered = driver.seconds();
    PlayFor(1.0);
    const float fill = over->tangkuangAni->img->fillAmount();
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 1.0f);
    ASSERT_TRUE(PlayUntil([&] { return Up(over->imgOver); }, 10.0));
    EXPECT_NEAR(driver.seconds() - offered, 3.25, 2.0 / kFps);
    EXPECT_FALSE(Up(over->imgCrashed));
    EXPECT_FALSE(Up(over->btnMenu));
    ASSERT_TRUE(PlayUntil([&] { return Up(over->btnMenu); }, 5.0));
    EXPECT_EQ(player->Coins(), coins + over->overArgs.totalCoins);   // once

    const int32_t credited = over->overArgs.totalCoins;
    Tap(over->btnMenu.get());
    driver.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), kGarageScene);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(player->Coins(), coins + credited);
}

TEST_F(RunGameOverTest, AContinueRevivesTheCarAndTheRunGoesOnThroughTheCountdown) {
    PlayerManager* player = PlayerManager::Instance;
    auto run = Run();
    Crash();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayUntil([&] { return Up(over->imgCrashed); }, 30.0));
    const int32_t coins = player->Coins();
    const int32_t miss = run->miss;
    const float score = run->score;

    // The rewarded advertisement of the continue button, watched to its end.
    Tap(over->btnFree.get());
    ASSERT_TRUE(PlayUntil([] { return !GameMgr::Instance->over; }, 60.0));
    EXPECT_FALSE(over->UIRoot->activeInHierarchy());
    ASSERT_TRUE(PauseViewPresenter::Instance && PauseViewPresenter::Instance->pauseAni);
    const GameObject* countdown = PauseViewPresenter::Instance->pauseAni->gameObject();
    EXPECT_TRUE(countdown->activeInHierarchy());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(PlayUntil([&] { return !countdown->activeInHierarchy(); }, 5.0));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_NEAR(run->starTime, Time::time(), 1.0f / kFps);
    EXPECT_TRUE(GameInfoViewPresenter::Instance->UIRoot->activeInHierarchy());
    EXPECT_TRUE(GameViewPresenter::Instance->UIRoot->activeInHierarchy());
    // The figures carry on, and the car drives again on the held pedal.
    EXPECT_EQ(run->miss, miss);
    EXPECT_GE(run->score, score);
    const float z = Car()->transform()->position().z;
    PlayFor(2.0);
    EXPECT_GT(Car()->transform()->position().z, z + 20.0f);
    EXPECT_FALSE(GameMgr::Instance->over);

    // The next crash is a game over of the whole run, its coins credited in full again.
    ASSERT_TRUE(PlayUntil([] { return Car()->CurrentSpeed >= GameMgr::HighSpeed; }, 30.0));
    const float scoreBefore = run->score;
    Crash();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(over->overArgs.score, static_cast<int32_t>(scoreBefore));
    ASSERT_TRUE(PlayUntil([&] { return Up(over->imgCrashed); }, 30.0));
    EXPECT_EQ(player->Coins(), coins + over->overArgs.totalCoins);
}

// A Timer run's clock counts the seconds of the run, ends the run like a crash when it is
// empty, and a continue gives it more time.
class TimerRunOutTest : public SceneTest {};

TEST_F(TimerRunOutTest, TheClockTicksEachSecondEndsTheRunWhenEmptyAndAContinueWindsItOn) {
    Boot(0, ::ModeType::Timer, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayUntilStarted());
    HoldGas(true);
    auto run = Run();
    // Seconds between two ticks down of the clock; time pickups on the way wind it up.
    int32_t shown = run->time;
    bool lastWasDown = false;
    float lastTick = Time::time();
    std::vector<float> seconds;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (run->time != shown) {
                const bool down = run->time == shown - 1;
                if (down && lastWasDown) seconds.push_back(Time::time() - lastTick);
                lastWasDown = down;
                shown = run->time;
                lastTick = Time::time();
            }
            return GameMgr::Instance->over;
        },
        120.0));
    ASSERT_GT(seconds.size(), 40u);
    float total = 0;
    for (float s : seconds) total += s;
    EXPECT_NEAR(total / static_cast<float>(seconds.size()), 1.0f, 0.005f);
    EXPECT_EQ(run->time, 0);
    OverViewPresenter* over = OverViewPresenter::Instance.get();
    EXPECT_EQ(over->overArgs.modeType, ::ModeType::Timer);
    EXPECT_EQ(PlayerManager::Instance->Score2(), over->overArgs.score);
    ASSERT_TRUE(PlayUntil([&] { return Up(over->imgCrashed); }, 30.0));

    Tap(over->btnFree.get());
    ASSERT_TRUE(PlayUntil([] { return !GameMgr::Instance->over; }, 60.0));
    EXPECT_EQ(run->time, run->continueTime);
    ASSERT_TRUE(PlayUntil([&] { return Time::timeScale() == 1.0f; }, 5.0));
    PlayFor(3.0);
    EXPECT_FALSE(GameMgr::Instance->over);
    EXPECT_LT(run->time, run->continueTime);
    EXPECT_GT(run->time, 0);
}
}  // namespace
