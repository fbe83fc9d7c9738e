/*
 * Checks the timing of the UI animation components by stepping frames and reading back positions,
 * colours, fills and active flags. The Make helpers go through Build, which sets a component's
 * fields between BeginBuild and EndBuild; a test then starts the component, runs a known stretch
 * of time and compares. Many expected values follow from linear motion, where half the time gives
 * half the change. Setting the time scale to 0 separates components on real time from those on
 * game time, and the parameterised cases at the end ask that one question of a whole table of
 * components.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Time.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "screens/anim/CoinPartic.h"
#include "screens/anim/ColorAAni.h"
#include "screens/anim/ColorAni.h"
#include "screens/anim/FengCheAni.h"
#include "screens/anim/FrameAni.h"
#include "screens/anim/IMGAni.h"
#include "screens/anim/PositionAni.h"
#include "screens/anim/RotationAni.h"
#include "screens/anim/ScoreAni.h"
#include "screens/anim/TangkuangAni.h"
#include "screens/anim/UIMoveAni.h"
#include "screens/anim/UnLockAni.h"
#include "screens/anim/UpSuccessAni.h"
#include "tests/screens/anim/AnimTest.h"

namespace {

float X(Transform* t) { return UiTransform::LocalPosition(t).x; }
float Y(Transform* t) { return UiTransform::LocalPosition(t).y; }
float Z(Transform* t) { return t->localEulerAngles().z; }

// Each component as a scene places it: fields set while the scene is built, so it wakes
// with them.
class ComponentsTest : public AnimTest {
protected:
    template <class T>
    T* Build(const std::string& name, const std::function<void(T*, Image*)>& configure) {
        Engine::Get().BeginBuild();
        Image* img = MakeImage(name);
        T* c = img->gameObject()->AddComponent<T>();
        // Runs before EndBuild, so a helper that hides the object here hides it before the build
        // is over, and the test sees the component's own call bring it up.
        configure(c, img);
        Engine::Get().EndBuild();
        return c;
    }

    TangkuangAni* MakeCountdown(std::function<void()> action) {
        // The lambda takes action by reference and moves it out. That works because Build calls
        // configure once, before MakeCountdown returns.
        return Build<TangkuangAni>("imgCrashed", [&](TangkuangAni* c, Image* img) {
            img->type(Image::Type::Filled);
            c->img = img;
            c->action = std::move(action);
        });
    }
    // The pictures are appended to the fixture's list and the whole list goes to the component, so
    // call this once in a test: a second flipbook would also get the first one's pictures.
    FrameAni* MakeFlipbook(int pictures, float zouqi) {
        for (int i = 0; i < pictures; ++i) sprites.push_back(Sprite::Create(std::make_shared<Texture2D>(4, 4)));
        return Build<FrameAni>("Flipbook", [&](FrameAni* c, Image* img) {
            c->img = img;
            c->sps = sprites;
            c->zouqi = zouqi;
        });
    }
    // Finds the shown picture by comparing sprite pointers, which works because each picture is
    // its own Sprite. The result is -1 when the image shows none of the fixture's sprites.
    int Picture(FrameAni* f) const {
        for (size_t i = 0; i < sprites.size(); ++i)
            if (f->img->sprite() == sprites[i]) return static_cast<int>(i);
        return -1;
    }
    ScoreAni* MakeScorePopup() {
        return Build<ScoreAni>("RightScoreAni", [&](ScoreAni* c, Image* img) {
            c->txt = ScreenLayout::AddText("txt", img->transform(), "", ScreenLayout::Centre, {0, 0}, {100, 40}, 20);
            c->positionAc = AnimationCurve::Linear(0, 0, 1, 1);
            c->alphaAc = AnimationCurve::Linear(0, 1, 1, 0);
            img->gameObject()->SetActive(false);
        });
    }
    IMGAni* MakeHighlight() {
        return Build<IMGAni>("imgHighlight", [&](IMGAni* c, Image* img) {
            c->img = img;
            c->alphaAc = AnimationCurve::Linear(0, 0, 1, 1);
            // Lets the curve be read beyond its last key at 1 s: at 1.5 s it has turned back to
            // 0.5 instead of staying at 1.
            c->alphaAc.postWrapMode = WrapMode::PingPong;
            img->gameObject()->SetActive(false);
        });
    }
    PositionAni* MakeSlide() {
        return Build<PositionAni>("btnNext", [&](PositionAni* c, Image* img) {
            // The resting place must be set before a test calls Init, which records it as home.
            // With x at -400 and the curve starting at 1, the slide begins at 300 - 400 = -100.
            UiTransform::LocalPosition(img->transform(), {300, -150, 0});
            c->positionAc = AnimationCurve::Linear(0, 1, 1, 0);   // from x away to home
            c->x = -400;
            c->delay = 0.3f;
            c->enabled(false);
        });
    }
    ColorAni* MakeFade() {
        return Build<ColorAni>("imgFade", [&](ColorAni* c, Image* img) {
            c->img = img;
            c->c = Color::clear();
            c->b = Color::black();
            img->gameObject()->SetActive(false);   // as the scenes place it
        });
    }
    ColorAAni* MakeSwing() {
        return Build<ColorAAni>("imgGlow", [&](ColorAAni* c, Image* img) {
            c->img = img;
            c->min = Color::black();
            c->tomax = Color::white();
        });
    }
    UpSuccessAni* MakeFlyUp() {
        return Build<UpSuccessAni>("imgUpSuccess", [&](UpSuccessAni* c, Image* img) {
            c->currentPos = {0, 0, 0};
            c->targetPos = {0, 90, 0};
            img->gameObject()->SetActive(false);
        });
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
};

// ---- the continue offer's countdown ----

TEST_F(ComponentsTest, TheContinueCountdownPopsInAQuarterSecondDrainsInThreeAndCallsBackOnRealTime) {
    int calls = 0;
    TangkuangAni* c = MakeCountdown([&] { ++calls; });
    Transform* t = c->transform();
    // Hidden first, so that showing it again below starts the countdown from nothing with the time
    // scale already at 0.
    c->gameObject()->SetActive(false);
    Time::timeScale(0);   // the game-over screen froze the run

    c->gameObject()->SetActive(true);
    EXPECT_EQ(t->localScale(), Vector3::zero());
    // The pop takes 0.25 s, so after 0.1 s the scale is 0.1 / 0.25 = 0.4.
    driver.Step(6);   // 0.1 s
    EXPECT_NEAR(t->localScale().x, 0.4f, 1e-3f);
    // 20 frames in all make 0.333 s. The pop ended at 0.25 s, so the drain has used 0.083 of its 3
    // s and the fill is about 0.97.
    driver.Step(14);   // 1/3 s
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_GT(c->img->fillAmount(), 0.9f);
    driver.Step(85);   // 1.75 s: 1.5 s into the drain
    EXPECT_NEAR(c->img->fillAmount(), 0.5f, 0.03f);
    // 190 frames make 3.167 s, which is 2.917 s into the drain: the fill is about 0.03 and the
    // callback is not due before 0.25 + 3 = 3.25 s.
    driver.Step(85);   // 3.17 s
    EXPECT_EQ(calls, 0);
    EXPECT_LT(c->img->fillAmount(), 0.05f);
    driver.Step(10);   // 3.33 s
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c->enabled());
    EXPECT_EQ(c->img->fillAmount(), 0.0f);
    // Two more seconds show that the callback does not repeat once the component has switched
    // itself off.
    Run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentsTest, WithoutACallbackTheCountdownStaysFullSizeWithAnEmptyFill) {
    TangkuangAni* c = MakeCountdown(nullptr);
    // Well past the 3.25 s at which a countdown with a callback ends and disables itself. Without
    // one it stays enabled, so the end state has to hold frame after frame.
    Run(6);
    EXPECT_EQ(c->transform()->localScale(), Vector3::one());
    EXPECT_EQ(c->img->fillAmount(), 0.0f);
    EXPECT_TRUE(c->enabled());
}

TEST_F(ComponentsTest, TheCountdownStartsOverEachTimeItIsShownOrEnabled) {
    int calls = 0;
    TangkuangAni* c = MakeCountdown([&] { ++calls; });
    Run(4);
    ASSERT_EQ(calls, 1);
    c->enabled(true);   // the next crash
    EXPECT_EQ(c->timer, 0.0f);
    EXPECT_EQ(c->transform()->localScale(), Vector3::zero());
    // Stops partway, after the pop but long before the callback, so the restart below is from an
    // unfinished countdown and not from a finished one as above.
    Run(1);
    c->gameObject()->SetActive(false);
    c->gameObject()->SetActive(true);
    EXPECT_EQ(c->transform()->localScale(), Vector3::zero());
    // Longer than one full countdown of 3.25 s, so exactly one more call is added to the first.
    Run(3.4);
    EXPECT_EQ(calls, 2);
}

// ---- flipbook ----

TEST_F(ComponentsTest, TheFlipbookShowsItsFirstPictureAtCreationAndFlipsOnRealTime) {
    FrameAni* f = MakeFlipbook(4, 0.09f);
    EXPECT_EQ(Picture(f), 0);
    Time::timeScale(0);
    driver.Step(6);   // 0.1 s > 0.09 s
    EXPECT_EQ(Picture(f), 1);
    // Five frames are 0.083 s, short of 0.09, so a flip comes on every sixth frame with the timer
    // back at zero. Twelve frames therefore give two flips, from picture 1 to picture 3.
    driver.Step(12);
    EXPECT_EQ(Picture(f), 3);
    driver.Step(6);
    EXPECT_EQ(Picture(f), 0) << "back to the first after the last";
}

TEST_F(ComponentsTest, TheFlipbookAdvancesAtMostOnePictureAFrame) {
    FrameAni* f = MakeFlipbook(4, 0.09f);
    HeadlessDriver slow(4);   // quarter-second frames, each longer than two pictures
    // Three frames last 0.75 s, time enough for eight flips, which would end on picture 0 again.
    // Picture 3 shows that each frame made just one.
    slow.Step(3);
    EXPECT_EQ(Picture(f), 3);
    EXPECT_EQ(f->timer, 0.0f) << "the overshoot is dropped";
}

// ---- score pop-up ----

TEST_F(ComponentsTest, TheScorePopupRisesFromTheParentsOriginFadesAndHidesAfterASecond) {
    ScoreAni* s = MakeScorePopup();
    UiTransform::LocalPosition(s->transform(), {-120, 80, 0});
    s->SetText("150");
    EXPECT_EQ(s->txt->text(), "X150");
    EXPECT_TRUE(s->Showing());
    EXPECT_TRUE(s->gameObject()->activeSelf());

    // The first frame still shows the curve at time 0. The full rise is 20 units a second, as the
    // 10 at half time below shows, so a step taken first would already give 0.33.
    driver.Step();
    EXPECT_NEAR(Y(s->transform()), 0.0f, 1e-4f) << "measured from the parent's origin, not from y 80";
    EXPECT_EQ(X(s->transform()), -120.0f);
    Run(0.5);
    EXPECT_NEAR(Y(s->transform()), 10.0f, 0.5f);
    EXPECT_NEAR(s->txt->color().a, 0.5f, 0.03f);
    EXPECT_EQ(X(s->transform()), -120.0f);
    // A frozen second is longer than the half second the pop-up has left, so it would be hidden
    // here if it ran on real time.
    RunFrozen(1);
    EXPECT_TRUE(s->gameObject()->activeSelf());
    // Brings the game time to about 1.07 s, just over the pop-up's one second.
    Run(0.55);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_FALSE(s->Showing());
}

// ---- highlight ----

TEST_F(ComponentsTest, TheHighlightEndsItsShowingAfterItsTimeButKeepsReadingTheCurve) {
    IMGAni* h = MakeHighlight();
    h->ShowAni();
    EXPECT_TRUE(h->gameObject()->activeSelf());
    Run(0.5);
    EXPECT_NEAR(h->img->color().a, 0.5f, 0.03f);
    EXPECT_EQ(h->img->color().r, 1.0f);
    // Now 1.1 s in: the showing is over at 1 s, yet the object stays active, so the flag and the
    // visibility have to be checked separately.
    Run(0.6);
    EXPECT_FALSE(h->Showing());
    EXPECT_TRUE(h->gameObject()->activeSelf());
    // At 1.5 s the ping-pong curve is halfway back down, hence 0.5 again.
    Run(0.4);
    EXPECT_NEAR(h->img->color().a, 0.5f, 0.03f) << "past its end the curve ping-pongs back";
    h->ShowAni();
    h->HideAni();
    EXPECT_FALSE(h->Showing());
    EXPECT_TRUE(h->gameObject()->activeSelf());
}

// ---- slide of a button ----

TEST_F(ComponentsTest, TheSlideWaitsAThirdOfItsDelayThenRunsAThirdOfItsTimeAndStops) {
    PositionAni* p = MakeSlide();
    // Init must come before Show, since it stores the position that Show offsets and the slide
    // returns to.
    p->Init();
    EXPECT_EQ(p->pos, Vector3(300, -150, 0));
    p->Show();
    EXPECT_TRUE(p->enabled());
    EXPECT_EQ(X(p->transform()), -100.0f) << "x away from home";
    // The wait is 0.3 / 3 = 0.1 s, so 0.08 s is still inside it.
    Run(0.08);
    EXPECT_EQ(X(p->transform()), -100.0f) << "still during delay / 3";
    // 0.28 s in all, of which 0.18 s is sliding. The slide takes a third of a second, so the
    // button is a little over halfway home.
    Run(0.2);
    EXPECT_GT(X(p->transform()), -100.0f);
    EXPECT_LT(X(p->transform()), 300.0f);
    // 0.48 s is past the end at 0.1 + 0.333 = 0.433 s, so the button must sit exactly at home with
    // its timer cleared.
    Run(0.2);
    EXPECT_FALSE(p->enabled());
    EXPECT_EQ(p->timer, 0.0f);
    EXPECT_EQ(UiTransform::LocalPosition(p->transform()), Vector3(300, -150, 0));

    p->Show();
    p->HideAni();
    EXPECT_FALSE(p->enabled());
}

// ---- one-time fade ----

TEST_F(ComponentsTest, TheFadeCallsBackOnTheFirstFrameAndOnlyOncePerScene) {
    int calls = 0;
    ColorAni* f = MakeFade();
    f->Show([&] { ++calls; });
    EXPECT_TRUE(f->gameObject()->activeSelf());
    // One frame at 60 a second lasts 0.0167 s, longer than the whole 0.01 s fade, so the fade ends
    // within it.
    driver.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(f->enabled());
    // The second Show still activates the object, but the component stays disabled and so this
    // callback is not run. Adding 10 instead of 1 would tell which callback had fired.
    f->Show([&] { calls += 10; });
    Run(1);
    EXPECT_TRUE(f->gameObject()->activeSelf());
    EXPECT_EQ(calls, 1) << "it is not enabled again";
}

TEST_F(ComponentsTest, AtAThousandFramesASecondTheFadeIsSeenInItsHundredthOfASecond) {
    int calls = 0;
    ColorAni* f = MakeFade();
    f->Show([&] { ++calls; });
    // A second driver with 1 ms frames, fine enough to stop inside the fade: 5 ms is half of it,
    // and 11 ms is past its end.
    HeadlessDriver fast(1000);
    fast.Step(5);
    EXPECT_NEAR(f->img->color().a, 0.5f, 0.01f);
    EXPECT_EQ(calls, 0);
    fast.Step(6);
    EXPECT_EQ(calls, 1);
}

// ---- colour swing ----

TEST_F(ComponentsTest, TheSwingGoesToItsMaximumAndBackInItsHalfPeriods) {
    ColorAAni* s = MakeSwing();
    // Each half period is 0.5 s, so the four quarter-second checks read red as 0.5, 1, 0.5 and 0.
    Run(0.25);
    EXPECT_NEAR(s->img->color().r, 0.5f, 0.04f);
    Run(0.25);
    EXPECT_NEAR(s->img->color().r, 1.0f, 0.04f);
    Run(0.25);
    EXPECT_NEAR(s->img->color().r, 0.5f, 0.04f);
    Run(0.25);
    EXPECT_NEAR(s->img->color().r, 0.0f, 0.04f);
}

TEST_F(ComponentsTest, StoppingTheSwingHidesItAndLeavesTheImageWhite) {
    ColorAAni* s = MakeSwing();
    Run(0.3);
    // Stopped at 0.3 s, when the colour is between black and white, so the white found below was
    // set by the stop and not left by the swing.
    s->StartShow(false);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_EQ(s->img->color(), Color::white());
    s->OnEanbel();
    EXPECT_TRUE(s->gameObject()->activeSelf());
}

// ---- time box backgrounds ----

TEST_F(ComponentsTest, TheTimeBoxBackgroundsScrollUpAndRestartBelowWithXReset) {
    Image* box = MakeImage("imgTime");
    Image* a = ScreenLayout::AddImage("bg0", box->transform(), ScreenLayout::Centre, {30, 0}, {50, 50});
    Image* b = ScreenLayout::AddImage("bg1", box->transform(), ScreenLayout::Centre, {30, 100}, {50, 50});
    auto* move = box->gameObject()->AddComponent<UIMoveAni>();
    move->BGs = {a->transform(), b->transform()};

    // The backgrounds climb 50 units a second, so half a second adds 25 to each. That leaves b at
    // 125, just under the 125.5 where it restarts.
    Run(0.5);
    EXPECT_NEAR(Y(a->transform()), 25.0f, 0.01f);
    EXPECT_NEAR(Y(b->transform()), 125.0f, 0.01f);
    RunFrozen(1);
    EXPECT_NEAR(Y(b->transform()), 125.0f, 0.01f);
    driver.Step();   // 125.83 > 125.5
    // The restart replaces the whole position: x goes from 30 to 0 as well. The other background
    // has not reached the limit and keeps its x of 30.
    EXPECT_EQ(UiTransform::LocalPosition(b->transform()), Vector3(0, -300.5f, 0));
    EXPECT_EQ(X(a->transform()), 30.0f);

    move->enabled(false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    move->enabled(true);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(ComponentsTest, ATurnedBackgroundScrollsAlongItsOwnUp) {
    Image* box = MakeImage("imgTime");
    Image* a = ScreenLayout::AddImage("bg0", box->transform(), ScreenLayout::Centre, {0, 0}, {50, 50});
    a->transform()->localEulerAngles({0, 0, 90});   // its up points to −x
    auto* move = box->gameObject()->AddComponent<UIMoveAni>();
    move->BGs = {a->transform()};
    // One second at 50 units a second, turned by 90 degrees, moves it along x and leaves y alone.
    Run(1);
    EXPECT_NEAR(X(a->transform()), -50.0f, 0.01f);
    EXPECT_NEAR(Y(a->transform()), 0.0f, 0.01f);
}

// ---- unlock burst ----

TEST_F(ComponentsTest, TheUnlockBurstPlaysAboveItsCardForASecondAndGoesBackInPlace) {
    RectTransform* list = ScreenLayout::CreateGroup("CarList", ui);
    Image* card = ScreenLayout::AddImage("Car3", list->transform(), ScreenLayout::Centre, {120, 40}, {200, 120});
    Engine::Get().BeginBuild();
    Image* burst = ScreenLayout::AddImage("Unlock", card->transform(), ScreenLayout::Centre, {10, 5}, {80, 80});
    Image* ray0 = ScreenLayout::AddImage("image0", burst->transform(), ScreenLayout::Centre, {0, 0}, {80, 80});
    Image* ray1 = ScreenLayout::AddImage("image1", burst->transform(), ScreenLayout::Centre, {0, 0}, {80, 80});
    auto* u = burst->gameObject()->AddComponent<UnLockAni>();
    u->image0 = ray0->transform();
    u->image1 = ray1->transform();
    Engine::Get().EndBuild();
    // Both links are filled in by the end of the build, without Show: Show needs the grandparent
    // to move to, and the end of the burst needs the parent to return to.
    EXPECT_EQ(u->parent.get(), card->transform());
    EXPECT_EQ(u->grandpa.get(), list->transform());

    // World positions are compared before and after the move, so the canvas layout is brought up
    // to date before each reading.
    Canvas::ForceUpdateCanvases();
    Vector3 onScreen = burst->transform()->position();
    u->Show();
    EXPECT_TRUE(u->unlock);
    EXPECT_EQ(burst->transform()->parent(), list->transform());
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Vector3::Distance(burst->transform()->position(), onScreen), 0.0f, 1e-3f);

    Run(0.5);
    // The rays turn to mirrored headings: 270 degrees is the same direction as -90.
    EXPECT_NEAR(Z(ray0->transform()), 90.0f, 1.0f);
    EXPECT_NEAR(Z(ray1->transform()), 270.0f, 1.0f);
    Run(0.55);
    EXPECT_FALSE(u->unlock);
    EXPECT_FALSE(u->enabled());
    EXPECT_EQ(burst->transform()->parent(), card->transform());
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Vector3::Distance(burst->transform()->position(), onScreen), 0.0f, 1e-3f);
}

// ---- upgrade fly-up ----

TEST_F(ComponentsTest, TheUpgradeFlyUpReachesItsTargetInAThirdOfASecondAndHides) {
    UpSuccessAni* f = MakeFlyUp();
    f->Show();
    EXPECT_TRUE(f->gameObject()->activeSelf());
    // Half of the third of a second, so half of the 90 units.
    Run(1 / 6.0);
    EXPECT_NEAR(Y(f->transform()), 45.0f, 1.0f);
    Run(0.2);
    EXPECT_FALSE(f->gameObject()->activeSelf());
    EXPECT_EQ(f->timer, 0.0f);
    EXPECT_EQ(UiTransform::LocalPosition(f->transform()), Vector3(0, 90, 0));
}

// ---- coin effect and spinners ----

TEST_F(ComponentsTest, EachShowingOfTheCoinEffectLastsJustOverASecond) {
    auto* coins = Build<CoinPartic>("CoinPartic", [](CoinPartic*, Image*) {});
    for (int showing = 0; showing < 2; ++showing) {
        // Still showing after a full second and gone 0.05 s later, so the end lies between the
        // two. The second pass shows that the cleared timer gives the next showing its full
        // length.
        Run(1.0);
        EXPECT_TRUE(coins->gameObject()->activeSelf());
        Run(0.05);
        EXPECT_FALSE(coins->gameObject()->activeSelf());
        EXPECT_EQ(coins->timer, 0.0f);
        coins->gameObject()->SetActive(true);
    }
}

TEST_F(ComponentsTest, SpinnersTurnAboutTheirOwnZ) {
    auto* spinner = Build<RotationAni>("Loading", [](RotationAni*, Image*) {});
    Image* blade = MakeImage("Blade");
    auto* mill = Build<FengCheAni>("Windmill", [&](FengCheAni* c, Image*) { c->fengche = {blade->transform()}; });
    // The spinner turns 180 degrees a second and the blade 50. The windmill's own object stays at
    // 0, because only the transforms listed in fengche are turned.
    Run(0.5);
    EXPECT_NEAR(Z(spinner->transform()), 90.0f, 0.5f);
    EXPECT_NEAR(Z(blade->transform()), 25.0f, 0.5f);
    EXPECT_EQ(Z(mill->transform()), 0.0f);
}

// ---- the frozen run: game time stands still, real time goes on ----

class FrozenRun;
// One row of the table. make receives the fixture, starts a component on it and returns a probe
// that the test calls before and after the freeze; the probe gives a string so that rows can
// report numbers of different kinds.
struct FrozenCase {
    const char* name;
    bool realTime;
    // Builds the component running; returns what shows its progress.
    std::function<std::function<std::string()>(FrozenRun&)> make;
};
// GoogleTest calls this to print a parameter, so a failure shows the row's name and not its raw
// bytes.
void PrintTo(const FrozenCase& c, std::ostream* os) { *os << c.name; }

std::string Num(float v) { return std::to_string(v); }

// The helpers are protected in the fixtures. The using lines make them public here, because the
// lambdas in the table are not members of the class and reach them through a FrozenRun reference.
class FrozenRun : public ComponentsTest, public ::testing::WithParamInterface<FrozenCase> {
public:
    using ComponentsTest::Build;
    using ComponentsTest::MakeCountdown;
    using ComponentsTest::MakeFlipbook;
    using ComponentsTest::MakeFlyUp;
    using ComponentsTest::MakeHighlight;
    using ComponentsTest::MakeScorePopup;
    using ComponentsTest::MakeSlide;
    using ComponentsTest::MakeSwing;
    using ComponentsTest::Picture;
    using AnimTest::MakeImage;
    using AnimTest::kit;
};

TEST_P(FrozenRun, OnlyTheRealTimeAnimationsMove) {
    const FrozenCase& c = GetParam();
    auto progress = c.make(*this);
    // Gets the component moving before the freeze, so that a component on game time is caught in
    // mid-motion.
    Run(0.05);
    Time::timeScale(0);
    driver.Step();   // what a component writes before its step shows the freeze a frame late
    std::string before = progress();
    Run(0.5);
    if (c.realTime)
        EXPECT_NE(progress(), before);
    else
        EXPECT_EQ(progress(), before);
}

const FrozenCase kFrozen[] = {
    {"ContinueCountdown", true,
     [](FrozenRun& t) {
         auto* c = t.MakeCountdown([] {});
         return std::function<std::string()>([c] { return Num(c->timer); });
     }},
    {"Flipbook", true,
     [](FrozenRun& t) {
         auto& f = t;
         FrameAni* fa = f.MakeFlipbook(4, 0.09f);
         // The picture number wraps at 4, so the run length matters: the flipbook is about 4
         // frames in when the first reading is taken, and 30 more frames bring five flips, ending
         // on picture 1 and not back on 0.
         return std::function<std::string()>([&f, fa] { return std::to_string(f.Picture(fa)); });
     }},
    {"Tween", false,
     [](FrozenRun& t) {
         auto& f = t;
         Image* img = f.MakeImage("Page");
         f.kit->TransfromPosition(img->transform(), {0, 0, 0}, {500, 0, 0}, 2, 0);
         return std::function<std::string()>([img] { return Num(X(img->transform())); });
     }},
    {"ScorePopup", false,
     [](FrozenRun& t) {
         ScoreAni* s = t.MakeScorePopup();
         s->SetText("200");
         return std::function<std::string()>([s] { return Num(Y(s->transform())); });
     }},
    {"Highlight", false,
     [](FrozenRun& t) {
         IMGAni* h = t.MakeHighlight();
         h->ShowAni();
         return std::function<std::string()>([h] { return Num(h->img->color().a); });
     }},
    {"Slide", false,
     [](FrozenRun& t) {
         PositionAni* p = t.MakeSlide();
         p->Init();
         // With the helper's delay the slide would still be in its 0.1 s wait when the freeze
         // comes after 0.05 s, and standing still would prove nothing.
         p->delay = 0;
         p->Show();
         return std::function<std::string()>([p] { return Num(X(p->transform())); });
     }},
    {"Swing", false,
     [](FrozenRun& t) {
         ColorAAni* s = t.MakeSwing();
         return std::function<std::string()>([s] { return Num(s->img->color().r); });
     }},
    {"FlyUp", false,
     [](FrozenRun& t) {
         UpSuccessAni* f = t.MakeFlyUp();
         f->Show();
         return std::function<std::string()>([f] { return Num(Y(f->transform())); });
     }},
    {"CoinEffect", false,
     [](FrozenRun& t) {
         auto* c = t.Build<CoinPartic>("Coins", [](CoinPartic*, Image*) {});
         return std::function<std::string()>([c] { return Num(c->timer); });
     }},
    {"Spinner", false,
     [](FrozenRun& t) {
         auto* r = t.Build<RotationAni>("Spinner", [](RotationAni*, Image*) {});
         return std::function<std::string()>([r] { return Num(Z(r->transform())); });
     }},
};

// Names each test after its row. GoogleTest needs these names to be unique and made of letters,
// digits or underscores, so a new row's name must follow that.
INSTANTIATE_TEST_SUITE_P(Components, FrozenRun, ::testing::ValuesIn(kFrozen),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
