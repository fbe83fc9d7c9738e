/*
 * Runs the animation kit's routines frame by frame and checks what they write to their widgets. A
 * table pairs each timed routine with functions that set, start and read its value, so one
 * parameterised test covers delay, midpoint, frozen time and end value for all of them. The tests
 * after it take up edge cases, the kit's instance and lifetime, the tip pop and the shake. The
 * routines live on the kit's object, so a test starts one and then steps the driver to move it on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/math/AnimationCurve.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/UiTransform.h"
#include "tests/screens/anim/AnimTest.h"

namespace {

// ---- the timed routines, one table ----

// What a tween drives, read as one number.
struct Widget {
    Image* img = nullptr;
    Text* txt = nullptr;
};

// One row of the table: prepare puts the widget at initial, start runs a one-second tween between
// from and to, and read gives the result back as a single number. In each row initial differs from
// from, so a value written too early shows up.
struct TweenCase {
    const char* name;
    // Zero in the font size row, whose start function passes no delay on; the test then skips its
    // delay checks.
    float delay;
    float initial, from, to;
    // True where the call itself already writes from, so the widget shows it all through the
    // delay; false where the widget keeps initial until the delay is over.
    bool writesFromAtOnce;
    std::function<void(Widget&, float value)> prepare;
    std::function<void(UIAnimation*, Widget&, float from, float to, float delay)> start;
    std::function<float(Widget&)> read;
    float readBackError = 0;   // a rotation reads back through its quaternion
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// in place of the raw bytes of the struct.
void PrintTo(const TweenCase& c, std::ostream* os) { *os << c.name; }

Transform* T(Widget& w) { return w.img->transform(); }

const TweenCase kTweens[] = {
    {"Position", 0.5f, 0, 10, 50, false,
     [](Widget& w, float v) { UiTransform::LocalPosition(T(w), {v, 0, 0}); },
     [](UIAnimation* kit, Widget& w, float a, float b, float d) { kit->TransfromPosition(T(w), {a, 5, 0}, {b, 5, 0}, 1, d); },
     [](Widget& w) {
         Canvas::ForceUpdateCanvases();   // what the layout puts on screen, not only what was written
         return T(w)->localPosition().x;
     }},
    {"PositionKeepingActive", 0.5f, 0, 10, 50, false,
     [](Widget& w, float v) { UiTransform::LocalPosition(T(w), {v, 0, 0}); },
     [](UIAnimation* kit, Widget& w, float a, float b, float d) {
         // The last argument is the flag that hides the widget at the end of the move; this row
         // runs the same form with it off.
         kit->TransfromPosition(T(w), {a, 0, 0}, {b, 0, 0}, 1, d, false);
     },
     [](Widget& w) {
         Canvas::ForceUpdateCanvases();
         return T(w)->localPosition().x;
     }},
    {"Scale", 0.5f, 1, 10, 50, false, [](Widget& w, float v) { T(w)->localScale({v, v, 1}); },
     [](UIAnimation* kit, Widget& w, float a, float b, float d) {
         kit->TransfromScale(w.img->rectTransform(), {a, a, 1}, {b, b, 1}, 1, d);
     },
     [](Widget& w) { return T(w)->localScale().x; }},
    {"Colour", 0.5f, 0.9f, 0.1f, 0.5f, false, [](Widget& w, float v) { w.img->color({v, v, v, v}); },
     [](UIAnimation* kit, Widget& w, float a, float b, float d) {
         // All four channels carry the same number, so the alpha that read returns stands for the
         // progress of the tween.
         kit->TransfromColor(w.img, {a, a, a, a}, {b, b, b, b}, 1, d);
     },
     [](Widget& w) { return w.img->color().a; }},
    {"Rotation", 0.5f, 0, 10, 50, true, [](Widget& w, float v) { T(w)->localEulerAngles({0, 0, v}); },
     [](UIAnimation* kit, Widget& w, float a, float b, float d) { kit->TransfromRatote(T(w), {0, 0, a}, {0, 0, b}, 1, d); },
     [](Widget& w) { return T(w)->localEulerAngles().z; }, 1e-3f},
    {"FontSize", 0.0f, 14, 10, 50, false, [](Widget& w, float v) { w.txt->fontSize(static_cast<int>(v)); },
     [](UIAnimation* kit, Widget& w, float a, float b, float) { kit->TransFontSize(w.txt, a, b, 1, false); },
     [](Widget& w) { return static_cast<float>(w.txt->fontSize()); }},
    {"Number", 0.5f, 3, 10, 50, false, [](Widget& w, float v) { w.txt->text(std::to_string(static_cast<int>(v))); },
     [](UIAnimation* kit, Widget& w, float a, float b, float d) { kit->TransFontNum(w.txt, a, b, 1, d); },
     [](Widget& w) { return std::stof(w.txt->text()); }},
};

class TweenTable : public AnimTest, public ::testing::WithParamInterface<TweenCase> {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        w.img = MakeImage("Widget");
        w.txt = MakeText("Label");
    }
    Widget w;
};

TEST_P(TweenTable, WaitsThenStepsOnGameTimeAndEndsExactlyOnTo) {
    const TweenCase& c = GetParam();
    c.prepare(w, c.initial);
    c.start(kit, w, c.from, c.to, c.delay);
    // The value expected until the tween begins: from, here 10, for the rotation, and initial for
    // the other rows.
    const float still = c.writesFromAtOnce ? c.from : c.initial;
    EXPECT_FLOAT_EQ(c.read(w), still) << "nothing is written before the first step";

    if (c.delay > 0) {
        // Stops 0.1 s short, so 0.4 s into a delay of 0.5 s, which leaves room for a few frames
        // before the tween may begin.
        Run(c.delay - 0.1);
        EXPECT_FLOAT_EQ(c.read(w), still) << "the widget keeps what it shows during the delay";
        RunFrozen(1.0);
        EXPECT_FLOAT_EQ(c.read(w), still) << "a frozen run holds the delay";
    }

    // Uses up the last 0.1 s of the delay and then half of the one-second tween. From 10 to 50 the
    // value should then be near 30, and the tolerance of 5 % of the span, here 2, takes in a frame
    // or two lost at the start.
    Run(c.delay > 0 ? 0.1 + 0.5 : 0.5);
    float mid = c.read(w);
    EXPECT_NEAR(mid, (c.from + c.to) / 2, (c.to - c.from) * 0.05f);

    RunFrozen(1.0);
    EXPECT_FLOAT_EQ(c.read(w), mid) << "a frozen run stands the tween still";

    // About half a second of the tween is left, so a full second runs well past its end. The last
    // write has to be to itself and not the last interpolated step, which would fall short of it.
    Run(1.0);
    EXPECT_NEAR(c.read(w), c.to, c.readBackError);
    Run(0.5);
    EXPECT_NEAR(c.read(w), c.to, c.readBackError) << "the tween has ended";
}

// The row's name becomes the suffix of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Routines, TweenTable, ::testing::ValuesIn(kTweens),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- edge cases of single routines ----

TEST_F(AnimTest, ANumberCountStartsOnlyWhenTheValuesDifferAndOnlyRunsUpward) {
    Text* txt = MakeText("txtTotalCoins", "728");
    // Neither call may touch the text: 728 to 728 has nothing to count, and 900 to 100 would run
    // downward. Had either one started, two seconds would have been enough to finish it and
    // replace the text.
    kit->TransFontNum(txt, 728, 728, 1, 0);
    kit->TransFontNum(txt, 900, 100, 1, 0);
    Run(2);
    EXPECT_EQ(txt->text(), "728");
}

TEST_F(AnimTest, ANumberCountTruncatesTowardZero) {
    Text* txt = MakeText("txtScore", "");
    // The count covers 20 in 60 frames, about 0.33 a frame, so the first step reaches -9.67.
    // Rounding to the nearest number or flooring would show -10; only cutting off the fraction
    // shows -9.
    kit->TransFontNum(txt, -10.0f, 10.0f, 1, 0);
    std::vector<std::string> shown;
    for (int i = 0; i < 70; ++i) {
        driver.Step();
        shown.push_back(txt->text());
    }
    EXPECT_EQ(shown.front(), "-9") << "−9.67 is shown as −9";
    EXPECT_EQ(shown.back(), "10");
}

TEST_F(AnimTest, WithoutADelayTheCountStartsAFrameBeforeTheOtherTweens) {
    Text* txt = MakeText("txtCoins", "0");
    Image* img = MakeImage("imgCoin");
    kit->TransFontNum(txt, 0, 600, 1, 0);
    kit->TransfromPosition(img->transform(), {0, 0, 0}, {600, 0, 0}, 1, 0);
    // After this frame the count has moved by about 10, a sixtieth of 600, while the position
    // tween is still in its wait of zero length and moves on the next frame.
    driver.Step();
    EXPECT_NE(txt->text(), "0");
    EXPECT_EQ(UiTransform::LocalPosition(img->transform()).x, 0.0f) << "a zero wait still waits a frame";
    driver.Step();
    EXPECT_GT(UiTransform::LocalPosition(img->transform()).x, 0.0f);
}

TEST_F(AnimTest, AZeroLengthFontSizeHidesTheTextAfterItsWaitWithoutResizingIt) {
    Text* txt = MakeText("txtTip");
    txt->fontSize(30);
    // With a duration of zero the font size is never written, so it stays at 30 and takes neither
    // 40 nor 20. The last argument hides the text, but only on the first step and not in the call.
    kit->TransFontSize(txt, 40, 20, 0, true);
    EXPECT_TRUE(txt->gameObject()->activeSelf());
    driver.Step();
    EXPECT_FALSE(txt->gameObject()->activeSelf());
    EXPECT_EQ(txt->fontSize(), 30);
}

TEST_F(AnimTest, APositionFromWhereTheWidgetStandsHoldsForItsDelayThenLandsOnTo) {
    Image* img = MakeImage("MapPage", {-300, 0});
    Vector3 from = UiTransform::LocalPosition(img->transform());
    const Vector3 to{0, 0, 0};
    // The delay of 0.05 s is three frames at 60 a second, so the first three frames must still
    // show from. The move takes another 15 frames, so the 30 stepped below reach the end with room
    // to spare.
    kit->TransfromPosition(img->transform(), from, to, 0.25f, 0.05f);

    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) {
        driver.Step();
        xs.push_back(UiTransform::LocalPosition(img->transform()).x);
    }
    EXPECT_EQ(xs[0], from.x);
    EXPECT_EQ(xs[1], from.x);
    EXPECT_EQ(xs[2], from.x) << "still through 0.05 s of game time";
    EXPECT_GT(xs[5], from.x);
    // The widget moves rightward to 0, so x may stand still but must not fall from one frame to
    // the next.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]) << "frame " << i;
    EXPECT_EQ(xs.back(), to.x);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(img->transform()->localPosition().x, to.x) << "the layout keeps it there";
}

TEST_F(AnimTest, TheSecondPositionFormShowsTheWidgetWhileItMovesAndHidesItAtTheEnd) {
    Image* img = MakeImage("Slide");
    img->gameObject()->SetActive(false);
    kit->TransfromPosition(img->transform(), {0, 0, 0}, {0, 100, 0}, 0.5f, 0, true);
    Run(0.25);
    EXPECT_TRUE(img->gameObject()->activeSelf());
    Run(0.5);
    EXPECT_FALSE(img->gameObject()->activeSelf());
    EXPECT_EQ(UiTransform::LocalPosition(img->transform()).y, 100.0f);
}

TEST_F(AnimTest, AColourTweenShowsItsImage) {
    Image* img = MakeImage("Flash");
    img->gameObject()->SetActive(false);
    kit->TransfromColor(img, Color::clear(), Color::white(), 0.5f, 0.1f);
    // 0.05 s lies inside the delay of 0.1 s, and the 0.2 s after it go past it, so the image is
    // shown by the tween's own start and not by the call.
    Run(0.05);
    EXPECT_FALSE(img->gameObject()->activeSelf()) << "not during the delay";
    Run(0.2);
    EXPECT_TRUE(img->gameObject()->activeSelf());
}

TEST_F(AnimTest, ARotationHoldsItsStartDuringTheDelay) {
    Image* img = MakeImage("SignInCard");
    kit->TransfromRatote(img->transform(), {0, -90, 0}, {0, 0, 0}, 0.5f, 0.5f);
    Run(0.4);
    Vector3 e = img->transform()->localEulerAngles();
    // The angle reads back as 270, which is -90 + 360 and so the same turn.
    EXPECT_NEAR(e.y, 270.0f, 1e-3f);
    Run(0.7);
    EXPECT_NEAR(img->transform()->localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(AnimTest, ARotationFrom350To10TurnsTheLongWayBack) {
    Image* img = MakeImage("Wheel");
    kit->TransfromRatote(img->transform(), {0, 0, 350}, {0, 0, 10}, 1, 0);
    bool passedHalfTurn = false;
    for (int i = 0; i < 70; ++i) {
        driver.Step();
        float z = img->transform()->localEulerAngles().z;
        // On the way down from 350 to 10 the angle crosses this window, while the short way over
        // 360 would never enter it. At 340 degrees a second one frame turns about 5.7 degrees, so
        // a window of 20 degrees cannot be stepped over.
        if (z > 170 && z < 190) passedHalfTurn = true;
    }
    EXPECT_TRUE(passedHalfTurn) << "340 degrees backwards pass 180";
    EXPECT_NEAR(img->transform()->localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(AnimTest, ShowOrHideWaitsItsTimeOfGameTime) {
    Image* img = MakeImage("Badge");
    kit->ShowOrHideObject(img->gameObject(), 0.5f, false);
    // Two frozen seconds are four times the wait. The object is still shown after another 0.4 s,
    // so the frozen time was not counted.
    RunFrozen(2);
    Run(0.4);
    EXPECT_TRUE(img->gameObject()->activeSelf());
    Run(0.2);
    EXPECT_FALSE(img->gameObject()->activeSelf());
    kit->ShowOrHideObject(img->gameObject(), 0.1f, true);
    Run(0.2);
    EXPECT_TRUE(img->gameObject()->activeSelf());
}

TEST_F(AnimTest, AWidgetDestroyedMidwayEndsItsRoutines) {
    Image* img = MakeImage("Gone");
    Text* txt = MakeText("GoneToo", "0");
    kit->TransfromPosition(img->transform(), {0, 0, 0}, {100, 0, 0}, 1, 0, true);
    kit->TransfromColor(img, Color::clear(), Color::white(), 1, 0);
    kit->TransFontNum(txt, 0, 100, 1, 0);
    kit->TipViewAni(img->rectTransform());
    Run(0.3);
    Destroy(img->gameObject());
    Destroy(txt->gameObject());
    // Runs past the one-second length of the tweens with their targets gone, so each routine has
    // to notice the missing widget before it writes. The pop must also clear showing, or the kit
    // would take no later pop.
    Run(1.5);
    EXPECT_FALSE(kit->showing) << "a pop whose widget went is over";
}

// ---- the kit object ----

TEST_F(AnimTest, TheLastKitCreatedIsTheInstance) {
    EXPECT_EQ(UIAnimation::Instance.get(), kit);
    auto* next = GameObject::Create("UIAnimation")->AddComponent<UIAnimation>();
    EXPECT_EQ(UIAnimation::Instance.get(), next);
    // Destroying the newest kit leaves the instance empty; the first kit is still alive but does
    // not take the place again.
    Destroy(next->gameObject());
    driver.Step();
    EXPECT_EQ(UIAnimation::Instance.get(), nullptr);
}

TEST_F(AnimTest, TheRoutinesEndWhenTheKitsObjectIsDeactivatedButNotWhenOnlyItsComponentIs) {
    Image* card = MakeImage("Card");
    Image* tip = MakeImage("Tip");
    // Three seconds keep both routines busy when the object is switched off, about half a second
    // in.
    kit->tipTime = 3;
    kit->TransfromPosition(card->transform(), {0, 0, 0}, {100, 0, 0}, 3, 0);
    kit->TipViewAni(tip->rectTransform());
    Run(0.2);
    // Switches off only the component. Its routines go on, so the card has moved further after the
    // next 0.3 s.
    kit->enabled(false);
    float x = UiTransform::LocalPosition(card->transform()).x;
    Run(0.3);
    EXPECT_GT(UiTransform::LocalPosition(card->transform()).x, x);
    kit->enabled(true);

    // Deactivating the object ends the routines for good. The card stays where it was through four
    // seconds, longer than either routine lasts, and the tip is left showing because the step that
    // would hide it never comes.
    kit->gameObject()->SetActive(false);
    EXPECT_FALSE(kit->showing) << "the pop ended with the object";
    x = UiTransform::LocalPosition(card->transform()).x;
    Run(4);
    EXPECT_EQ(UiTransform::LocalPosition(card->transform()).x, x);
    EXPECT_TRUE(tip->gameObject()->activeSelf());

    // The old pop does not resume with the object. Since showing was cleared, the next call is
    // free to start a new one.
    kit->gameObject()->SetActive(true);
    kit->TipViewAni(tip->rectTransform());
    EXPECT_TRUE(kit->showing) << "a new pop is taken";
}

// ---- the tip pop ----

class TipPopTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        tip = MakeImage("Tip");
        // The pop scales the widget by this curve over its progress from 0 to 1. With a line from
        // 0 to 2 and a length of 0.5 s, the scale at time t is 2 * t / 0.5.
        kit->anic = AnimationCurve::Linear(0, 0, 1, 2);
        kit->tipTime = 0.5f;
    }
    float ScaleX() const { return tip->transform()->localScale().x; }
    Image* tip = nullptr;
};

TEST_F(TipPopTest, PopsAlongTheCurveFlattenedAndHidesTheWidget) {
    driver.Step();   // so the frame of the call has a length
    kit->TipViewAni(tip->rectTransform());
    EXPECT_TRUE(kit->showing);
    Run(0.25);
    // The call has already counted one frame, so after 0.25 s of steps the pop stands at about
    // 0.267 s and the scale at about 1.07 instead of 1.
    EXPECT_NEAR(ScaleX(), 2 * (0.25f + 1 / 60.0f) / 0.5f, 0.01f) << "the frame of the call counts";
    EXPECT_EQ(tip->transform()->localScale().z, 0.0f);
    RunFrozen(1);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    Run(0.3);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_FALSE(kit->showing);
}

TEST_F(TipPopTest, ASecondPopWhileOneRunsIsIgnored) {
    Image* other = MakeImage("OtherTip", {200, 0});
    kit->TipViewAni(tip->rectTransform());
    Run(0.1);
    kit->TipViewAni(other->rectTransform());
    // One second is twice the length of the pop. The first tip has hidden itself by then, while
    // the second call was dropped and not queued, so the other tip is still shown at its own
    // scale.
    Run(1);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_TRUE(other->gameObject()->activeSelf());
    EXPECT_EQ(other->transform()->localScale(), Vector3::one());
    kit->TipViewAni(other->rectTransform());   // after the first ended it is taken
    EXPECT_TRUE(kit->showing);
}

TEST_F(TipPopTest, APopNoLongerThanTheFirstFrameHidesAtOnceWithoutScaling) {
    driver.Step();   // a frame has passed, so the call's frame time is 1/60 s
    // Shorter than the frame time of about 0.017 s that the call counts at once, so the pop is
    // over inside the call and showing is already cleared when it returns.
    kit->tipTime = 0.01f;
    kit->TipViewAni(tip->rectTransform());
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(kit->showing);
}

// ---- the shake ----

TEST_F(AnimTest, AShakeTiltsTheWidget44TimesWithin10DegreesAndLeavesItUpright) {
    Image* img = MakeImage("btnUpgrade");
    // 30 degrees lie outside the shake's limit of 10, so the first tilt is sure to replace this
    // angle, and the upright end shows that the shake does not restore it.
    img->transform()->localEulerAngles({0, 0, 30});
    kit->Rotateeee(img->transform());
    EXPECT_NEAR(img->transform()->localEulerAngles().z, 30, 1e-3f) << "the first frame waits";

    int tilted = 0;
    for (int frame = 1; frame <= 45; ++frame) {
        driver.Step();
        Vector3 e = img->transform()->localEulerAngles();
        // Angles read back from 0 to 360, so a tilt of 355 is turned into -5 before it is held
        // against the limit.
        float z = e.z > 180 ? e.z - 360 : e.z;
        EXPECT_NEAR(e.x, 0, 1e-3f);
        EXPECT_NEAR(e.y, 0, 1e-3f);
        EXPECT_LE(std::fabs(z), 10.0f + 1e-3f) << "frame " << frame;
        // The 45th frame writes the upright pose and is no tilt, which leaves 44 frames to count.
        if (frame < 45 && z != 0) ++tilted;
    }
    EXPECT_EQ(tilted, 44) << "random tilts on frames 1 … 44";
    EXPECT_EQ(img->transform()->localEulerAngles(), Vector3::zero()) << "upright on the 45th frame";
    // Set by hand after the end: a shake that was still running would overwrite it within the next
    // half second.
    img->transform()->localEulerAngles({0, 0, 5});
    Run(0.5);
    EXPECT_NEAR(img->transform()->localEulerAngles().z, 5, 1e-3f) << "the shake has ended";
}

}  // namespace
