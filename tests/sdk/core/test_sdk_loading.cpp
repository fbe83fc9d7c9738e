/*
 * Checks the waiting overlay by running the engine to chosen moments of real time and looking at
 * its text, visibility and action count. Show starts a count-down with the loading text; when it
 * ends the tips appear, if there are any, and 2 s later the overlay closes by itself and runs the
 * action. A tap closes it early, but only after the count-down. Hide ends the wait without the
 * action. One overlay object is made at the first Show and used again after that.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "sdk/core/SdkLoading.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
// Each action adds to one counter, so running it twice shows up as plainly as not running it. The
// callbacks capture the fixture and must not outlive it.
class SdkLoadingTest : public SdkTest {
protected:
    int actions = 0;
    std::function<void()> Action() {
        return [this] { ++actions; };
    }
    // Runs until `seconds` of real time have passed since the test began.
    void RunTo(double seconds) { driver.RunFor(seconds - (Time::realtimeSinceStartupAsDouble())); }
    static SdkLoading* Overlay() { return SdkLoading::Instance(); }
    // The order of the conditions matters: before the first Show there is no overlay, and the null
    // test has to stop the chain before gameObject() is called.
    static bool Shown() { return Overlay() && Overlay()->gameObject()->activeSelf() && !SdkLoading::IsHide(); }
};

TEST_F(SdkLoadingTest, ShowsLoadingThenTheTipsThenClosesByItselfRunningTheActionOnce) {
    SdkLoading::Show("Ad Load Failed, Please Try Again Later!", 5, Action());
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Overlay()->Text(), "Loading...");
    RunTo(4.9);
    EXPECT_EQ(Overlay()->Text(), "Loading...");
    RunTo(5.1);
    EXPECT_EQ(Overlay()->Text(), "Ad Load Failed, Please Try Again Later!");
    RunTo(6.9);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(Overlay()->IsTimeOut());
    RunTo(7.1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Overlay()->IsTimeOut());
    EXPECT_EQ(actions, 1);
    RunTo(10);
    EXPECT_EQ(actions, 1);
}

// The tap at 5.5 s falls between the count-down's end and the automatic close at 7 s. Running on
// to 8 s shows that the automatic close does not run the action a second time.
TEST_F(SdkLoadingTest, ATapAfterTheCountDownClosesItEarlyAndRunsTheActionOnce) {
    SdkLoading::Show("tips", 5, Action());
    RunTo(5.5);
    SdkLoading::ClickHide();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(actions, 1);
    SdkLoading::ClickHide();
    RunTo(8);
    EXPECT_EQ(actions, 1);
}

// Hide must also cancel what is still pending: the tap at 6 s would have counted on a shown
// overlay, and 9 s is past the automatic close, yet the action never runs.
TEST_F(SdkLoadingTest, TapsBeforeTheCountDownEndsOrOnAHiddenOverlayDoNothing) {
    SdkLoading::Show("tips", 5, Action());
    RunTo(4);
    SdkLoading::ClickHide();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(actions, 0);

    SdkLoading::Hide();   // the wait ended elsewhere
    RunTo(6);
    SdkLoading::ClickHide();
    RunTo(9);
    EXPECT_EQ(actions, 0);
}

// Missing tips change only the text; the overlay still closes 2 s after the count-down.
TEST_F(SdkLoadingTest, WithoutTipsItKeepsSayingLoadingUntilItCloses) {
    SdkLoading::Show(std::nullopt, 5, nullptr);
    RunTo(6.5);
    EXPECT_EQ(Overlay()->Text(), "Loading...");
    RunTo(7.1);
    EXPECT_FALSE(Shown());
}

// With a time scale of 0 scaled time stands still, so an overlay that counted it would never
// close.
TEST_F(SdkLoadingTest, CountsRealTimeWhileTheGameIsPaused) {
    Time::timeScale(0);
    SdkLoading::Show("tips", 5, Action());
    RunTo(7.1);
    EXPECT_EQ(actions, 1);
}

// Nothing is made before the first Show, and IsHide has to be true even then. The second Show must
// give the same object and start again from the loading text.
TEST_F(SdkLoadingTest, OneOverlayServesEveryShowAndOutlivesScenes) {
    EXPECT_TRUE(SdkLoading::IsHide());
    EXPECT_EQ(Overlay(), nullptr);
    SdkLoading::Show(std::nullopt, 1, nullptr);
    SdkLoading* first = Overlay();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->persistent());
    EXPECT_TRUE(first->loadAni);
    EXPECT_TRUE(first->txtLoading);
    SdkLoading::Hide();
    EXPECT_TRUE(SdkLoading::IsHide());
    SdkLoading::Show("again", 1, nullptr);
    EXPECT_EQ(Overlay(), first);
    EXPECT_EQ(Overlay()->Text(), "Loading...");
}

// The last canvas in the list is the one drawn on top. Once hidden, the overlay must leave the
// list altogether and not merely draw nothing.
TEST_F(SdkLoadingTest, WhileShownItIsDrawnAboveEveryScreen) {
    DefaultControls::CreateCanvas("Screens", {1280, 720}, 0.5f, 100);
    SdkLoading::Show(std::nullopt, 5, nullptr);
    driver.Step();
    auto canvases = Canvas::all();
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back()->gameObject(), Overlay()->gameObject());
    EXPECT_EQ(canvases.back()->GraphicsInDrawOrder().size(), 4u);   // dimmed screen, box, spinner, text
    SdkLoading::Hide();
    for (Canvas* c : Canvas::all()) EXPECT_NE(c->gameObject(), Overlay()->gameObject());
}

TEST_F(SdkLoadingTest, TheSpinnerTurnsBackwardsHalfATurnASecond) {
    SdkLoading::Show(std::nullopt, 5, nullptr);
    RunTo(0.5);
    // Half a turn a second is 180 degrees, so 0.5 s turns it by -90, which reads as 270 in the
    // range from 0 to 360.
    EXPECT_NEAR(Overlay()->loadAni->localEulerAngles().z, 270.0f, 1.0f);
}

// The first overlay closes at 1 + 2 = 3 s and its action shows the next one. The closing must be
// finished before the action runs, or it would hide the overlay just shown. At 3.1 s the new
// count-down of 5 s has barely begun, so it has not timed out.
TEST_F(SdkLoadingTest, AnActionThatShowsTheOverlayAgainKeepsItShown) {
    SdkLoading::Show(std::nullopt, 1, [this] {
        ++actions;
        SdkLoading::Show("next", 5, nullptr);
    });
    RunTo(3.1);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Overlay()->IsTimeOut());
}
}  // namespace
