/*
 * Drives the run's HUD through its update calls and reads back what the widgets then show: texts,
 * needle angle, fill amounts, places and visibility. HudTest builds the figures panel and steps it
 * until its badge slots are read; ControlsTest adds the driving controls beside it and puts a
 * recorder in DrivingControlsLink::current, so a press travels from a button through the presenter
 * into a list of strings. That link is static and points into the fixture, so it is set after the
 * panels have started and cleared before the fixture goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/BannerStrip.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualControls.h"
#include "run/controller/RunScreenLinks.h"
#include "screens/run/GameInfoViewPresenter.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/UiTransform.h"
#include "screens/anim/ScoreAni.h"
#include "screens/anim/UIMoveAni.h"
#include "tests/screens/ScreensTest.h"
#include "tools/uikit/DialGeometry.h"

namespace {
// The figures panel as the run scene has it, its badge slots taken.
class HudTest : public ScreensTest {
protected:
    // The base set-up runs first because it provides ui and driver. Tests that compare places rely
    // on pos0 and pos1, which hold nothing useful until these two frames have passed.
    void SetUp() override {
        ScreensTest::SetUp();
        info = BuildGameInfoViewPresenter(ui);
        driver.Step(2);   // start, then the frame the slots are read after
    }
    // Reads the badge's own switch, so a hidden parent does not make a badge count as hidden.
    bool Shown(const Ref<Image>& badge) const { return badge->gameObject()->activeSelf(); }
    // Gives the place in the same local coordinates as pos0 and pos1, so the tests can compare
    // them for equality.
    Vector3 At(const Ref<Image>& badge) const { return UiTransform::LocalPosition(badge->transform()); }

    GameInfoViewPresenter* info = nullptr;
};

TEST_F(HudTest, ThePanelIsTheRunsHudAndStartsWithTheWrongWayAndComboBadgesHidden) {
    EXPECT_EQ(HudLink::current, info);
    EXPECT_FALSE(Shown(info->imgErrorRoad));
    EXPECT_FALSE(Shown(info->imgOverTake));
    EXPECT_GT(info->pos0.y, info->pos1.y) << "pos0 is the upper slot";
}

// The angle falls in a straight line, 155 degrees over 150 km/h: 165 − 155 × v / 150. At 75 that
// is 165 − 77.5 = 87.5. Past either end the needle holds at 165 or 10, while the text still gives
// the real figure, as the case of 300 shows.
TEST_F(HudTest, TheNeedleTurnsFrom165At0To10At150AndStaysInside) {
    struct Case {
        float speed;
        float angle;
        const char* text;
    };
    // 7.6 puts the needle at 165 − 7.85, about 157.15, while the text rounds to 8 and is filled to
    // two digits, "08". In the same way 0 reads "00", and three digits stay as they are.
    for (Case c : {Case{0, 165, "00"}, Case{75, 87.5f, "75"}, Case{150, 10, "150"}, Case{300, 10, "300"},
                   Case{-20, 165, "-20"}, Case{7.6f, 165 - 155 * (7.6f / 150), "08"}}) {
        info->UpdateCurrentSpeed(c.speed);
        float z = info->imgIndic->transform()->localEulerAngles().z;
        EXPECT_NEAR(z, c.angle, 1e-3f) << "speed " << c.speed;
        // temp holds the angle last given to the needle, so it has to agree with the transform,
        // also where the speed was cut to the dial's range.
        EXPECT_NEAR(info->temp.z, c.angle, 1e-3f) << "speed " << c.speed;
        if (c.speed >= 0) {
            EXPECT_EQ(info->txtCurrentSpeed->text(), c.text) << "speed " << c.speed;
        }
    }
}

TEST_F(HudTest, TheNeedleTurnsAboutTheDialsPivotOntoTheDialsMarks) {
    // The dial is drawn with its marks at the needle's angles about one point of it.
    using namespace uk::dial;
    const RectTransform* needle = info->imgIndic->rectTransform();
    // Equal anchors tie the needle to a single point of its parent. Its place then scales with the
    // dial, and the offset from the anchor can stay zero.
    EXPECT_EQ(needle->anchorMin(), needle->anchorMax());
    EXPECT_NEAR(needle->anchorMin().x, kPivotX / kWidth, 1e-4f);
    // The dial's geometry counts y from the top and anchors count it from the bottom, hence the 1
    // − in front.
    EXPECT_NEAR(needle->anchorMin().y, 1 - kPivotY / kHeight, 1e-4f);
    EXPECT_EQ(needle->anchoredPosition(), Vector2(0, 0));
    const RectTransform* dial = needle->transform()->parent()->GetComponent<RectTransform>();
    EXPECT_NEAR(dial->rect().width / dial->rect().height, kWidth / kHeight, 1e-3f) << "the dial keeps its shape";
    // Each minor mark is compared with AngleOf, which belongs to the drawing side. A change of
    // scale in the presenter or in the geometry alone makes the needle miss the marks and fails
    // here.
    for (float v = 0; v <= kFullSpeed; v += kMinorStep) {
        info->UpdateCurrentSpeed(v);
        EXPECT_NEAR(info->imgIndic->transform()->localEulerAngles().z, AngleOf(v), 1e-3f) << v << " km/h";
    }
}

// Where a widget is on the screen, in pixels from the bottom left.
Rect ScreenRect(GameObject* go) {
    // Corner 0 is the bottom left and corner 2 the top right, so these two opposite corners are
    // enough for the place and the size.
    Vector3 c[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

TEST_F(HudTest, TheTopBannerLeavesTheFiguresClearOnEveryScreenShape) {
    // The banner shows while a run starts (the fly-in, the first-run reminder) over the HUD.
    GameObject* banner = BannerStrip::Create(AdSize::Banner, AdPosition::Top, AdCreative{}, nullptr)->gameObject();
    GameObject* strip = banner->transform()->Find("Strip")->gameObject();
    // The combo badge starts hidden; it is shown here so that the badge and its text are checked
    // as they stand during a combo.
    info->ShowOrHideOverTake(true, 4);
    for (Vector2 size : {Vector2{854, 480}, Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{800, 480},
                         Vector2{1024, 768}, Vector2{2400, 1080}}) {
        // The order matters: the size changes first, a frame lets the canvases take it in, and the
        // forced update settles the layout. Corners read earlier could still belong to the
        // previous size.
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        driver.Step();
        Canvas::ForceUpdateCanvases();
        const Rect top = ScreenRect(strip);
        // Whole text rectangles are compared, not just the letters drawn, so a longer figure
        // within its box stays clear of the banner too.
        for (const Ref<Text>& t : {info->txtScore, info->txtDistance, info->txtCombo})
            EXPECT_FALSE(ScreenRect(t->gameObject()).Overlaps(top)) << t->gameObject()->name << " at " << size.x
                                                                    << "x" << size.y;
        EXPECT_FALSE(ScreenRect(info->imgOverTake->gameObject()).Overlaps(top)) << size.x << "x" << size.y;
    }
}

TEST_F(HudTest, FiguresAreWrittenInTheirFormats) {
    info->UpdateScore(1234);
    info->UpdateDistance(1.005f);
    info->UpdateHighSpeed(2.25f);
    info->ShowOrHideOverTake(true, 12);
    info->UpdateComboTime(0.99f);
    EXPECT_EQ(info->txtScore->text(), "1234");
    // 1.005f is stored slightly below 1.005, so the expected text comes from NumberFormat::Fixed
    // rather than being written out by hand.
    EXPECT_EQ(info->txtDistance->text(), NumberFormat::Fixed(1.005f, 2));
    // 2.25 is exact in binary, a true half, and it goes up to 2.3; rounding halves to even would
    // give 2.2.
    EXPECT_EQ(info->txtHighSpeed->text(), "2.3");
    EXPECT_EQ(info->txtCombo->text(), "X12");
    EXPECT_TRUE(Shown(info->imgOverTake));
    EXPECT_FLOAT_EQ(info->imgComboTime->fillAmount(), 0.99f);
    info->ShowOrHideOverTake(false, 1);
    EXPECT_FALSE(Shown(info->imgOverTake));
    EXPECT_EQ(info->txtCombo->text(), "X12") << "hiding leaves the text";
}

// Guards the readouts against stale text. Every value is written twice, with other text put in
// between, so an update that skips its work because the figure is unchanged must still notice that
// the widget no longer shows it.
TEST_F(HudTest, ReadoutsFollowTheirFiguresStepByStepAndRestoreWhatWasWrittenOver) {
    // Small steps across the rounding edges, on both sides of zero, as a run feeds them.
    struct Readout {
        // Pointers to members let one loop run over three readouts, each with its own text, update
        // method and number of decimals.
        Ref<Text> GameInfoViewPresenter::*txt;
        void (GameInfoViewPresenter::*update)(float);
        int decimals;
        float from, step;
    };
    // The steps are far smaller than the last digit shown, so many neighbouring values share a
    // text and the loop meets each change of digit closely. Distance runs from −0.02 to about
    // 0.063 and high speed from −0.2 to about 2.18. The wrong-way time starts above zero, because
    // zero hides its badge.
    for (Readout r : {Readout{&GameInfoViewPresenter::txtDistance, &GameInfoViewPresenter::UpdateDistance, 2, -0.02f, 0.0007f},
                      Readout{&GameInfoViewPresenter::txtHighSpeed, &GameInfoViewPresenter::UpdateHighSpeed, 1, -0.2f, 0.02f},
                      Readout{&GameInfoViewPresenter::txtErrorRoadTime, &GameInfoViewPresenter::UpdateErrorRoad, 1, 0.01f, 0.02f}}) {
        Text* txt = (info->*r.txt).get();
        float v = r.from;
        for (int i = 0; i < 120; ++i, v += r.step) {
            (info->*r.update)(v);
            ASSERT_EQ(txt->text(), NumberFormat::Fixed(v, r.decimals)) << "value " << v;
            txt->text("written over");
            (info->*r.update)(v);
            ASSERT_EQ(txt->text(), NumberFormat::Fixed(v, r.decimals)) << "value " << v << " again";
        }
    }
    // Repeated scores, a jump and a negative one: the text must be right whether or not the figure
    // changed.
    for (int32_t score : {0, 0, 7, 7, 1234, -3}) {
        info->UpdateScore(score);
        EXPECT_EQ(info->txtScore->text(), std::to_string(score));
    }
    // The score is still −3, so only the text differs, and the same figure has to be written
    // again.
    info->txtScore->text("");
    info->UpdateScore(-3);
    EXPECT_EQ(info->txtScore->text(), "-3");
}

// ---- the two badge slots ----

TEST_F(HudTest, TheBadgeShownFirstTakesTheUpperSlotAndTheOtherMovesUpWhenItGoes) {
    // Wrong way first, then high speed; the wrong-way badge goes: high speed moves up.
    info->UpdateErrorRoad(0.5f);
    // The first badge to appear takes pos0 and the second pos1. When the upper one goes, the lower
    // one moves up, so a badge on its own is in the upper slot.
    EXPECT_EQ(At(info->imgErrorRoad), info->pos0);
    info->ShowOrHideHighSpeed(true);
    EXPECT_EQ(At(info->imgHighSpeed), info->pos1);
    info->UpdateErrorRoad(0);
    EXPECT_FALSE(Shown(info->imgErrorRoad));
    EXPECT_EQ(At(info->imgHighSpeed), info->pos0);

    // The roles exchanged.
    info->ShowOrHideHighSpeed(false);
    // Hidden and shown again while no other badge is up, high speed counts as the first and takes
    // the upper slot.
    info->ShowOrHideHighSpeed(true);
    EXPECT_EQ(At(info->imgHighSpeed), info->pos0);
    info->UpdateErrorRoad(1.0f);
    EXPECT_EQ(At(info->imgErrorRoad), info->pos1);
    info->ShowOrHideHighSpeed(false);
    EXPECT_FALSE(Shown(info->imgHighSpeed));
    EXPECT_EQ(At(info->imgErrorRoad), info->pos0);
}

// UpdateErrorRoad is called again and again with a running figure, so only the change between zero
// and non-zero may touch the slots. A second hide must be harmless too, or a badge would be moved
// for a place already given up.
TEST_F(HudTest, RepeatedCallsLeaveTheBadgesWhereTheyAre) {
    info->ShowOrHideHighSpeed(true);
    info->UpdateErrorRoad(1.25f);
    info->UpdateErrorRoad(1.25f);
    EXPECT_EQ(At(info->imgErrorRoad), info->pos1) << "the same value again only rewrites the text";
    EXPECT_EQ(info->txtErrorRoadTime->text(), "1.3");
    info->ShowOrHideHighSpeed(true);
    EXPECT_EQ(At(info->imgHighSpeed), info->pos0) << "showing a shown badge does not move it";
    info->UpdateErrorRoad(0);
    info->UpdateErrorRoad(0);
    info->ShowOrHideHighSpeed(false);
    info->ShowOrHideHighSpeed(false);
    EXPECT_FALSE(Shown(info->imgErrorRoad));
    EXPECT_FALSE(Shown(info->imgHighSpeed));
}

// The first argument picks the side, true for the right, and only that side's animation is
// switched on. The text gets an X in front of the figure handed in.
TEST_F(HudTest, AnOvertakeScorePopsOnTheSideOfThePass) {
    info->ShowOverTakeScore(true, "300");
    EXPECT_TRUE(info->RightScoreAni->gameObject()->activeSelf());
    EXPECT_FALSE(info->LeftScoreAni->gameObject()->activeSelf());
    EXPECT_EQ(info->RightScoreAni->txt->text(), "X300");
}

// ---- the controls ----

struct RecordingControls : DrivingControlsLink {
    // Calls are kept in order as text, so one comparison checks which control was reached, with
    // which state, and that nothing else was called.
    std::vector<std::string> calls;
    void Accel(bool s) override { calls.push_back(std::string("Accel ") + (s ? "1" : "0")); }
    void Brake(bool s) override { calls.push_back(std::string("Brake ") + (s ? "1" : "0")); }
    void SetLeft(bool s) override { calls.push_back(std::string("left ") + (s ? "1" : "0")); }
    void SetRight(bool s) override { calls.push_back(std::string("right ") + (s ? "1" : "0")); }
    void SwitchController(int32_t i) override { calls.push_back("Switch " + std::to_string(i)); }
};

class ControlsTest : public HudTest {
protected:
    // The figures panel has to exist first, since some tests send a figure to it and read the
    // result from the controls. The recorder goes in after the step, so nothing from the start-up
    // frame is recorded.
    void SetUp() override {
        HudTest::SetUp();
        controls = BuildGameViewPresenter(ui);
        driver.Step();
        DrivingControlsLink::current = &input;
    }
    void TearDown() override {
        // The link points at a member of this fixture; left in place, it would dangle once the
        // test object is destroyed.
        DrivingControlsLink::current = nullptr;
        HudTest::TearDown();
    }
    GameViewPresenter* controls = nullptr;
    RecordingControls input;
};

TEST_F(ControlsTest, HeldButtonsActFromPressToReleaseByTheirSceneName) {
    struct Case {
        Ref<Button> GameViewPresenter::*button;
        const char* pressed;
        const char* released;
    };
    // Each button must give exactly two calls, on at the press and off at the release. A missing
    // release would leave the car braking or steering.
    for (Case c : {Case{&GameViewPresenter::btnThrottleA, "Accel 1", "Accel 0"},
                   Case{&GameViewPresenter::btnBrakeA, "Brake 1", "Brake 0"},
                   Case{&GameViewPresenter::btnSteerLeft, "left 1", "left 0"},
                   Case{&GameViewPresenter::btnSteerRight, "right 1", "right 0"}}) {
        input.calls.clear();
        GameObject* go = (controls->*c.button)->gameObject();
        PressOn(go);
        ReleaseOn(go);
        EXPECT_EQ(input.calls, (std::vector<std::string>{c.pressed, c.released})) << go->name;
    }
}

TEST_F(ControlsTest, TheDispatchGoesByNameAndIgnoresOthers) {
    struct Case {
        const char* name;
        const char* call;   // "" = nothing
    };
    // The match is on the whole object name, not on a prefix: btnBrakeA1 and btnBrakeA2 brake,
    // while an object called btnBrakeA does nothing, although the field of that name in the
    // presenter does brake when held.
    for (Case c : {Case{"btnThrottleW", "Accel 1"}, Case{"btnThrottleG", "Accel 1"}, Case{"btnBrakeW", "Brake 1"},
                   Case{"btnBrakeG", "Brake 1"}, Case{"btnBrakeA1", "Brake 1"}, Case{"btnBrakeA2", "Brake 1"},
                   Case{"btnBrakeA", ""}, Case{"btnHorn", ""}}) {
        input.calls.clear();
        GameObject* go = GameObject::Create(c.name);
        controls->BtnAlways(go, true);
        std::vector<std::string> want;
        if (*c.call) want.push_back(c.call);
        EXPECT_EQ(input.calls, want) << c.name;
    }
}

TEST_F(ControlsTest, TheFuelGaugeShowsATenthOfTheFuelAndKeysPressTheNamedButtons) {
    // The figure goes in through the figures panel and comes out on the gauge of the controls: 7.5
    // / 10 fills 0.75 of it.
    info->UpdateImgFull(7.5f);
    EXPECT_FLOAT_EQ(controls->imgFull->fillAmount(), 0.75f);
    EXPECT_EQ(VirtualControls::bound("Boost"), controls->btnFull->gameObject());
    EXPECT_EQ(VirtualControls::bound("Horn"), controls->btnHorn->gameObject());
    EXPECT_EQ(VirtualControls::bound("Camera"), controls->btnCamera->gameObject());
    EXPECT_EQ(VirtualControls::bound("Pause"), controls->btnPause->gameObject());
}

// Only the height may change. The camera button's x is compared with the one taken before the
// call, so the two buttons do not end up on top of each other.
TEST_F(ControlsTest, WithoutAClockThePauseAndCameraButtonsMoveUpToTheTimeBox) {
    const float boxY = UiTransform::LocalPosition(info->imgTime->transform()).y;
    const Vector3 camera = UiTransform::LocalPosition(controls->btnCamera->transform());
    info->SetTimeBoxShown(false);
    EXPECT_FALSE(info->imgTime->gameObject()->activeSelf());
    for (const Ref<Button>& b : {controls->btnPause, controls->btnCamera})
        EXPECT_FLOAT_EQ(UiTransform::LocalPosition(b->transform()).y, boxY) << b->gameObject()->name;
    EXPECT_FLOAT_EQ(UiTransform::LocalPosition(controls->btnCamera->transform()).x, camera.x);
}

TEST_F(ControlsTest, TheTimeAddedBarsShowOnlyWhileAPickupAddsTime) {
    info->SetTimeBoxShown(true);
    driver.Step(2);
    auto shown = [this] {
        int n = 0;
        // activeInHierarchy also counts a hidden parent, so a bar is counted only if nothing above
        // it is switched off.
        for (const Ref<Transform>& bg : info->uiMoveAni->BGs) n += bg->gameObject()->activeInHierarchy();
        return n;
    };
    ASSERT_EQ(info->uiMoveAni->BGs.size(), 2u);
    EXPECT_EQ(shown(), 0) << "before the first pickup";
    info->EnableUiMoveAni(true);
    EXPECT_EQ(shown(), 2);
    info->EnableUiMoveAni(false);
    EXPECT_EQ(shown(), 0);
}

TEST_F(ControlsTest, ATimerRunShowsTheTimeBoxWithItsSlideOff) {
    info->SetTimeBoxShown(true);
    EXPECT_TRUE(info->imgTime->gameObject()->activeSelf());
    // The box is shown with its sliding component disabled, so showing the time does not start the
    // animation; that waits for EnableUiMoveAni.
    EXPECT_FALSE(info->uiMoveAni->enabled());
    info->SetTimeText("42");
    info->SetCurrentGear("3");
    EXPECT_EQ(info->txtTime->text(), "42");
    EXPECT_EQ(info->txtCurrentGear->text(), "3");
}
}  // namespace
