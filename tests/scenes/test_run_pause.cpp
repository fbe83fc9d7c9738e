// The freeze, the countdown and the pause screen in a real run scene: a run starts only
// after the start camera's fly-in and the countdown, a pause goes on only through the
// countdown again, and the pause screen's way out reaches the garage.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "run/triggers/FristReminder.h"
#include "run/triggers/FristTs.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "screens/run/GameInfoViewPresenter.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/LoadingView.h"
#include "screens/run/PauseAni.h"
#include "screens/run/PauseViewPresenter.h"
#include "scenes/start/GarageScene.h"
#include "tests/scenes/SceneTest.h"

namespace {
// An empty reference counts as not up, so a negative check also passes for a missing root, while a
// positive one proves that the root exists and is active.
bool Up(const Ref<GameObject>& root) { return root && root->activeInHierarchy(); }

// The two raw pointers are taken from the presenters' static instances once the scene is booted
// and are not refreshed, so a test must stop using them when it leaves the run scene.
class RunPauseTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Boot(1, ::ModeType::One, false);
        // A fatal assertion ends just the function it stands in, so a failure in Boot still
        // returns here. Without this line the set-up would go on to read presenters of a scene
        // that did not come up.
        if (HasFatalFailure()) return;
        pause = PauseViewPresenter::Instance.get();
        ASSERT_NE(pause, nullptr);
        ASSERT_TRUE(pause->pauseAni);
        controls = GameViewPresenter::Instance.get();
        ASSERT_NE(controls, nullptr);
    }
    // Reads the animation's object and not the screen's UIRoot, so a test can tell the countdown
    // from the pause screen.
    bool CountingDown() const { return pause->pauseAni->gameObject()->activeInHierarchy(); }
    // Plays through a countdown that is showing; the virtual real seconds it took.
    double PlayThroughCountdown() {
        // Measured on the driver's clock, because game time has to stand still here and would give
        // zero.
        const double from = driver.seconds();
        const float gameTime = Time::time();
        const float z = Car()->transform()->position().z;
        // The five-second cap ends the loop if the countdown hangs. The caller's check against 2.0
        // then fails, as it does when no countdown was showing and the result is 0.
        while (CountingDown() && driver.seconds() - from < 5.0) {
            EXPECT_EQ(Time::timeScale(), 0.0f);
            EXPECT_FALSE(Up(controls->UIRoot));
            driver.Step();
        }
        // Frozen game: no game time passed and the car stood still.
        EXPECT_EQ(Time::time(), gameTime);
        EXPECT_EQ(Car()->transform()->position().z, z);
        return driver.seconds() - from;
    }
    PauseViewPresenter* pause = nullptr;
    GameViewPresenter* controls = nullptr;
};

TEST_F(RunPauseTest, TheRunStartsAfterTheFlyInAndTheCountdown) {
    auto run = Run();
    ASSERT_TRUE(Car()->startCameraAni);
    // The fly-in plays on game time with nothing counted down yet.
    ASSERT_TRUE(PlayUntil([&] { return CountingDown() || !Car()->startCameraAni; }, 10.0));
    // PlayUntil stops at whichever of its two conditions comes first, so finding both true here
    // shows there is no frame between the fly-in's end and the countdown.
    EXPECT_FALSE(Car()->startCameraAni);   // it ends in the countdown
    ASSERT_TRUE(CountingDown());
    EXPECT_FALSE(run->start);
    EXPECT_FALSE(run->spawnParent->enabled());
    EXPECT_FALSE(Up(controls->UIRoot));

    const double took = PlayThroughCountdown();
    // Time moves in whole frames, so the end of the two seconds can be noticed a frame late; the
    // tolerance is one and a half frames.
    EXPECT_NEAR(took, 2.0, 1.5 / kFps);
    EXPECT_TRUE(run->start);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(run->spawnParent->enabled());
    EXPECT_TRUE(Up(controls->UIRoot));
    ASSERT_TRUE(GameInfoViewPresenter::Instance);
    EXPECT_TRUE(Up(GameInfoViewPresenter::Instance->UIRoot));
    // A start time stamped at scene load would lag behind by the whole fly-in and fail this.
    EXPECT_NEAR(run->starTime, Time::time(), 1.0f / kFps);
}

TEST_F(RunPauseTest, ResumingFromThePauseScreenGoesThroughTheCountdown) {
    ASSERT_TRUE(PlayUntilStarted());
    HoldGas(true);
    PlayFor(1.0);
    ASSERT_TRUE(controls->btnPause);
    Tap(controls->btnPause.get());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Up(pause->UIRoot));
    EXPECT_FALSE(Up(controls->UIRoot));
    EXPECT_FALSE(CountingDown());

    // The screen waits for the player, however long.
    const float z = Car()->transform()->position().z;
    PlayFor(3.0);
    EXPECT_TRUE(Up(pause->UIRoot));
    EXPECT_EQ(Car()->transform()->position().z, z);

    ASSERT_TRUE(pause->btnResume);
    Tap(pause->btnResume.get());
    EXPECT_FALSE(Up(pause->UIRoot));
    ASSERT_TRUE(CountingDown());
    const double took = PlayThroughCountdown();
    EXPECT_NEAR(took, 2.0, 1.5 / kFps);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Up(controls->UIRoot));
    PlayFor(0.5);
    // The position was taken when the pause began and must hold through the wait and the
    // countdown, so the gain comes from the half second after them.
    EXPECT_GT(Car()->transform()->position().z, z);
}

TEST_F(RunPauseTest, QuittingFromThePauseScreenLoadsTheGarageRunning) {
    ASSERT_TRUE(PlayUntilStarted());
    Tap(controls->btnPause.get());
    ASSERT_TRUE(pause->btnQuit);
    Tap(pause->btnQuit.get());
    // Past the interstitial the loading overlay covers the last moments of the run.
    ASSERT_TRUE(LoadingView::Instance && LoadingView::Instance->LoadingViewObj);
    ASSERT_TRUE(PlayUntil([] { return LoadingView::Instance->LoadingViewObj->activeInHierarchy(); }, 30.0));
    const double shown = driver.seconds();
    ASSERT_TRUE(PlayUntil([] { return SceneManager::activeSceneName() == kGarageScene; }, 5.0));
    // The overlay's appearance and the scene change are both noticed by polling once a frame,
    // hence a tolerance of two frames.
    EXPECT_NEAR(driver.seconds() - shown, PauseViewPresenter::kQuitDelay, 2.0 / kFps);
    // The pause had set this global scale to 0; left there, it would freeze the garage as well.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Run(), nullptr);   // the run ended with its scene
}

TEST_F(RunPauseTest, TheFirstHighSpeedTipFreezesTheRunUntilItsOkAndTheCountdown) {
    ASSERT_TRUE(PlayUntilStarted());
    HoldGas(true);
    // Driving on without answering: the tip comes at the first 100 km/h.
    for (int i = 0; i < 30 * kFps && All<FristTs>().empty(); ++i) driver.Step();
    auto tips = All<FristTs>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_GE(Car()->CurrentSpeed, GameMgr::HighSpeed);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(Up(controls->UIRoot));
    const float z = Car()->transform()->position().z;
    driver.Step(3 * kFps);   // it waits for the player
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(CountingDown());
    // The pointers in tips are good for this tap; afterwards the tips are looked up again, since
    // the answered one is expected to be gone.
    Tap(tips[0]->btnOk.get());
    driver.Step();
    EXPECT_TRUE(All<FristTs>().empty());
    ASSERT_TRUE(CountingDown());
    EXPECT_NEAR(PlayThroughCountdown(), 2.0, 1.5 / kFps);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Up(controls->UIRoot));
    EXPECT_EQ(Car()->transform()->position().z, z);
}

TEST_F(RunPauseTest, EachPageOfTheReminderAndATipTakeOneReturn) {
    // Press and release get a frame each, so the next call is a fresh press and not a key still
    // held down.
    auto returnKey = [this] {
        Input::FeedKey(KeyCode::Return, true);
        driver.Step();
        Input::FeedKey(KeyCode::Return, false);
        driver.Step();
    };
    auto shown = [](const Ref<Button>& b) { return b && b->gameObject()->activeInHierarchy(); };
    Ref<FristReminder> reminder;
    // The step sits in the loop's increment, so one more frame runs after the reminder is found
    // and before the loop ends.
    for (int i = 0; i < 10 * kFps && !reminder; ++i, driver.Step())
        for (FristReminder* r : All<FristReminder>()) reminder = r;
    ASSERT_TRUE(reminder) << "a first run opens with the reminder";
    for (int page = 0; page < 2; ++page) {
        ASSERT_TRUE(reminder);
        // Whichever page is showing supplies the button, so the loop body serves both pages
        // without knowing their order.
        const Ref<Button> ok = shown(reminder->btnInputOk) ? reminder->btnInputOk : reminder->btnControlOk;
        ASSERT_TRUE(shown(ok)) << "page " << page;
        driver.Step();
        EXPECT_EQ(EventSystem::currentSelectedGameObject(), ok->gameObject()) << "page " << page;
        returnKey();
        // Together with the next pass, which needs a visible button again, this shows that one
        // Return turns one page and does not run through both.
        EXPECT_FALSE(shown(ok)) << "page " << page;
    }

    ASSERT_TRUE(PlayUntilStarted());
    HoldGas(true);
    for (int i = 0; i < 30 * kFps && All<FristTs>().empty(); ++i) driver.Step();
    ASSERT_EQ(All<FristTs>().size(), 1u);
    driver.Step();
    returnKey();
    driver.Step();
    EXPECT_TRUE(All<FristTs>().empty()) << "one Return answers the tip";
    EXPECT_TRUE(CountingDown());
}

TEST_F(RunPauseTest, LosingTheFocusPausesARunUnderWayButNotItsStartCountdown) {
    ASSERT_TRUE(PlayUntil([&] { return CountingDown(); }, 30.0));
    Application::NotifyFocus(false);
    driver.Step();
    // The run has not started yet, so losing the focus must leave the countdown alone.
    EXPECT_FALSE(Up(pause->UIRoot));
    Application::NotifyFocus(true);
    ASSERT_TRUE(PlayUntilStarted());
    EXPECT_FALSE(Up(pause->UIRoot));

    Application::NotifyFocus(false);
    driver.Step();
    EXPECT_TRUE(Up(pause->UIRoot));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Application::NotifyFocus(true);
    driver.Step();
    EXPECT_TRUE(Up(pause->UIRoot));   // back only through the resume button
    EXPECT_EQ(Time::timeScale(), 0.0f);
}
}  // namespace
