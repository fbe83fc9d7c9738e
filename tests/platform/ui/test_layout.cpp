/*
 * Checks where rectangles end up on the screen: anchors, offsets and pivots, nesting, canvas
 * scaling, point conversion and the per-frame layout pass. Most tests build a small hierarchy
 * under a canvas, set its rectangles and compare screen corners or Transform positions with values
 * worked out by hand. Some read the result straight after the setters. Others change the screen or
 * write to a Transform first and then call driver.Step, because the frame's layout has to carry
 * that change down the hierarchy. Coordinates have y up, with the origin at the bottom left of a
 * screen that is 854 x 480 unless a test resizes it.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/ui/UiTest.h"

namespace {
// The default tolerance. The scaler tests pass a wider 0.01, as they divide by expected factors
// that are rounded.
constexpr float kEps = 1e-3f;

struct Corners {
    Vector2 min, max;
};
// GetWorldCorners starts at the bottom left and goes round, so entries 0 and 2 are opposite
// corners. They are the minimum and maximum only while the rectangle is not rotated.
Corners ScreenCorners(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {{c[0].x, c[0].y}, {c[2].x, c[2].y}};
}

void ExpectNear(Vector2 actual, Vector2 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

class LayoutTest : public UiTest {
protected:
    // The child starts with its anchors and pivot centred, which tests that set nothing but
    // sizeDelta rely on.
    RectTransform* Child(Transform* parent) { return DefaultControls::CreateObject("child", parent); }
};

struct AnchorCase {
    const char* name;
    // Anchors are fractions of the parent and the pivot is a fraction of the rectangle itself.
    // sizeDelta is added to the span between the anchors, and anchoredPosition moves the pivot
    // from its anchor point. For "top bar" the width is 854 - 20 = 834, from 10 to 844; the top is
    // at 480 - 5 = 475 and the bottom 60 lower at 415.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 screenMin, screenMax;
};

// On an 854 × 480 screen, one pixel per unit.
const AnchorCase kAnchorCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {377, 215}, {477, 265}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {764, 430}, {844, 470}},
    {"pivot at the right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}, {327, 240}, {427, 290}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-20, 60}, {10, 415}, {844, 475}},
    {"left column", {0, 0}, {0, 1}, {0, 0.5f}, {4, 0}, {50, -40}, {4, 20}, {54, 460}},
};

class AnchorTest : public LayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, PlacesTheRectangleOnTheScreen) {
    const AnchorCase& c = GetParam();
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Child(canvas->transform());
    rt->anchorMin(c.anchorMin);
    rt->anchorMax(c.anchorMax);
    rt->pivot(c.pivot);
    rt->anchoredPosition(c.anchoredPosition);
    rt->sizeDelta(c.sizeDelta);
    // No frame is stepped before this, so the corners have to be current as soon as the setters
    // return.
    Corners s = ScreenCorners(rt);
    ExpectNear(s.min, c.screenMin);
    ExpectNear(s.max, c.screenMax);
    // The Transform sits on the pivot, in screen pixels.
    Vector3 p = rt->transform()->position();
    // The pivot's point is the minimum corner plus the size times the pivot. For "pivot at the
    // right" that is 327 + 100 * 1 = 427 and 240 + 50 * 0 = 240.
    ExpectNear({p.x, p.y}, c.screenMin + Vector2::Scale(c.screenMax - c.screenMin, c.pivot));
}

INSTANTIATE_TEST_SUITE_P(Anchors, AnchorTest, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "top-right corner" becomes top_right_corner.
                             // Names must still differ after this replacement.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(LayoutTest, StretchAnchorsWithOffsetsInsetTheParent) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Child(canvas->transform());
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->offsetMin({10, 20});
    rt->offsetMax({-30, -40});
    Corners s = ScreenCorners(rt);
    ExpectNear(s.min, {10, 20});
    // offsetMax is measured from the upper right anchor, so negative values pull inwards: 854 - 30
    // = 824 and 480 - 40 = 440.
    ExpectNear(s.max, {824, 440});
    ExpectNear(rt->offsetMin(), {10, 20});
    ExpectNear(rt->offsetMax(), {-30, -40});
    // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60.
    ExpectNear(rt->sizeDelta(), {-40, -60});
    EXPECT_NEAR(rt->rect().width, 814, kEps);
}

TEST_F(LayoutTest, OffsetsFollowPositionSizeAndPivot) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Child(canvas->transform());
    rt->pivot({0.25f, 1});
    rt->anchoredPosition({10, 10});
    rt->sizeDelta({100, 40});
    // offsetMin is the position minus size times pivot: 10 - 100 * 0.25 = -15 and 10 - 40 * 1 =
    // -30. offsetMax adds the rest of the size: 10 + 75 = 85 and 10 + 0 = 10.
    ExpectNear(rt->offsetMin(), {-15, -30});
    ExpectNear(rt->offsetMax(), {85, 10});
    // Moving one corner leaves the other where it was.
    rt->offsetMax({100, 20});
    ExpectNear(rt->offsetMin(), {-15, -30});
    // With the lower corner fixed, the size has to grow to 100 + 15 = 115 by 20 + 30 = 50, and the
    // anchored position has to shift with it.
    ExpectNear(rt->sizeDelta(), {115, 50});
}

TEST_F(LayoutTest, ChildrenComposeThroughTheirParents) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Child(canvas->transform());
    panel->anchorMin({0, 0});
    panel->anchorMax({0, 0});
    panel->pivot({0, 0});
    panel->anchoredPosition({100, 100});
    panel->sizeDelta({200, 200});
    RectTransform* corner = Child(panel->transform());
    corner->anchorMin({1, 1});
    corner->anchorMax({1, 1});
    corner->pivot({1, 1});
    corner->sizeDelta({50, 50});
    // The panel spans 100 to 300 on both axes, and the child's pivot is pinned to its upper right
    // corner.
    ExpectNear(ScreenCorners(corner).max, {300, 300});
    // Moving the parent moves the child with it at once.
    panel->anchoredPosition({0, 0});
    ExpectNear(ScreenCorners(corner).max, {200, 200});
    Vector3 p = corner->transform()->position();
    ExpectNear({p.x, p.y}, {200, 200});
}

// The frame's layout pass hands each rectangle down: a resize reaches the third level,
// and an object without a rectangle gives the ones below it an empty parent rectangle.
TEST_F(LayoutTest, AResizeReachesEveryLevelOfANestedLayout) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Child(canvas->transform());
    panel->anchorMin({0, 0});
    panel->anchorMax({1, 1});
    panel->offsetMin({10, 10});
    panel->offsetMax({-10, -10});
    RectTransform* half = Child(panel->transform());
    // Covers the right half of the panel, so its left edge moves when the screen width changes,
    // not only its right one.
    half->anchorMin({0.5f, 0});
    half->anchorMax({1, 1});
    half->sizeDelta({0, 0});
    RectTransform* corner = Child(half->transform());
    corner->anchorMin({1, 1});
    corner->anchorMax({1, 1});
    corner->pivot({1, 1});
    corner->sizeDelta({20, 20});
    GameObject* plain = GameObject::Create("plain");
    // Passing false keeps the local pose, so the plain object sits on the pivot of half.
    plain->transform()->SetParent(half->transform(), false);
    RectTransform* below = Child(plain->transform());
    below->anchorMin({0, 0});
    below->anchorMax({1, 1});
    below->sizeDelta({4, 6});
    ExpectNear(ScreenCorners(corner).max, {844, 470});

    Screen::SetSize(1000, 500);
    // The step runs the layout pass that brings the stored Transform positions below up to date
    // with the new screen.
    driver.Step();
    ExpectNear(ScreenCorners(corner).max, {990, 490});
    Vector3 p = corner->transform()->position();
    ExpectNear({p.x, p.y}, {990, 490});
    p = half->transform()->position();
    // The panel now spans 10 to 990, so half runs from 500 to 990 with its centre at 745.
    // Vertically the centre is (10 + 490) / 2 = 250.
    ExpectNear({p.x, p.y}, {745, 250});
    // Stretch anchors over an empty parent rectangle add nothing, so the size is just the size
    // delta.
    ExpectNear(below->rect().size(), {4, 6});
    p = below->transform()->position();
    ExpectNear({p.x, p.y}, {745, 250});
}

TEST_F(LayoutTest, SetSizeWithCurrentAnchorsKeepsAStretchedRectsAnchors) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Child(canvas->transform());
    rt->anchorMin({0.25f, 0});
    rt->anchorMax({0.75f, 1});
    // The anchors already span half of 854, or 427, so a width of 300 needs a size delta of 300 -
    // 427 = -127. Writing 300 into the delta would give a width of 727.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_NEAR(rt->rect().width, 300, kEps);
    EXPECT_NEAR(rt->rect().height, 100, kEps);
    ExpectNear(rt->anchorMin(), {0.25f, 0});
    ExpectNear(rt->anchorMax(), {0.75f, 1});
}

struct ScalerCase {
    int screenW, screenH;
    Vector2 reference;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
};

using MM = CanvasScaler::ScreenMatchMode;
// A match between 0 and 1 blends the width and height ratios geometrically. For 800 x 480 against
// 1280 x 720 at 0.5 that is sqrt(0.625 * 0.6667) = 0.6455; a plain average, 0.6458, would miss the
// tolerance. Expand takes the smaller ratio and Shrink the larger.
const ScalerCase kScalerCases[] = {
    {854, 480, {1280, 720}, MM::MatchWidthOrHeight, 0.0f, 854.0f / 1280.0f},
    {854, 480, {1280, 720}, MM::MatchWidthOrHeight, 0.5f, 0.6669270f},
    {854, 480, {1280, 720}, MM::MatchWidthOrHeight, 1.0f, 480.0f / 720.0f},
    {800, 480, {1280, 720}, MM::MatchWidthOrHeight, 0.0f, 0.625f},
    {800, 480, {1280, 720}, MM::MatchWidthOrHeight, 0.5f, 0.6454972f},
    {800, 480, {1280, 720}, MM::MatchWidthOrHeight, 1.0f, 480.0f / 720.0f},
    {854, 480, {800, 480}, MM::MatchWidthOrHeight, 0.0f, 1.0675f},
    {854, 480, {800, 480}, MM::MatchWidthOrHeight, 0.5f, 1.0331989f},
    {854, 480, {800, 480}, MM::MatchWidthOrHeight, 1.0f, 1.0f},
    {800, 480, {800, 480}, MM::MatchWidthOrHeight, 0.5f, 1.0f},
    {800, 480, {1280, 720}, MM::Expand, 0.0f, 0.625f},
    {800, 480, {1280, 720}, MM::Shrink, 0.0f, 480.0f / 720.0f},
};

class ScalerTest : public LayoutTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTest, ScalesTheCanvasToTheScreen) {
    const ScalerCase& c = GetParam();
    Screen::SetSize(c.screenW, c.screenH);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution(c.reference);
    scaler->screenMatchMode(c.mode);
    scaler->matchWidthOrHeight(c.match);
    // The scaler was added and configured after the canvas was made, so the layout is run by hand
    // before its results are read.
    canvas->UpdateLayout();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    // The canvas measures itself in units, so 800 x 480 at a scale of 0.625 becomes 1280 x 768.
    ExpectNear(canvas->size(), {c.screenW / c.scale, c.screenH / c.scale}, 0.01f);
    // Whatever the scale, a stretched panel covers exactly the screen.
    Image* panel = DefaultControls::CreatePanel("panel", canvas->transform());
    Corners s = ScreenCorners(panel->rectTransform());
    ExpectNear(s.min, {0, 0}, 0.01f);
    ExpectNear(s.max, {static_cast<float>(c.screenW), static_cast<float>(c.screenH)}, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ScalerTest, ::testing::ValuesIn(kScalerCases));

// One scaler asked again and again as the screen and its settings change, each case in
// turn and then back, gives each case's factor, never a remembered one.
TEST_F(LayoutTest, OneScalerFollowsEveryChangeOfScreenAndSettings) {
    auto* scaler = MakeCanvas()->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The second pass goes from the last row back to the first, so each row is also evaluated
    // after the scaler has held other settings.
    for (int pass = 0; pass < 2; ++pass)
        for (const ScalerCase& c : kScalerCases) {
            scaler->referenceResolution(c.reference);
            scaler->screenMatchMode(c.mode);
            scaler->matchWidthOrHeight(c.match);
            const Vector2 screen{static_cast<float>(c.screenW), static_cast<float>(c.screenH)};
            // The screen size is passed in, so the real Screen is left alone here.
            EXPECT_NEAR(scaler->ScaleFor(screen), c.scale, 1e-5f) << c.screenW << "x" << c.screenH << " " << c.match;
            // Exact equality is intended: asking twice with the same input must give the same
            // bits, whether or not the factor is computed again.
            EXPECT_EQ(scaler->ScaleFor(screen), scaler->ScaleFor(screen));
        }
}

TEST_F(LayoutTest, ConstantPixelSizeUsesItsFactor) {
    Canvas* canvas = MakeCanvas();
    canvas->gameObject()->AddComponent<CanvasScaler>()->scaleFactor(2.0f);
    canvas->UpdateLayout();
    // At two pixels per unit the 854 x 480 screen is only 427 x 240 units, and the 10-unit child
    // below covers 20 pixels.
    ExpectNear(canvas->size(), {427, 240});
    RectTransform* rt = Child(canvas->transform());
    rt->sizeDelta({10, 10});
    Corners s = ScreenCorners(rt);
    ExpectNear(s.max - s.min, {20, 20});
}

TEST_F(LayoutTest, AResizeKeepsAnAnchoredWidgetAnchored) {
    // A match of 1 scales by height alone, so the factor is 480 / 480 = 1 until the resize.
    Canvas* canvas = DefaultControls::CreateCanvas("hud", {854, 480}, 1.0f);
    RectTransform* pause = Child(canvas->transform());
    pause->anchorMin({1, 1});
    pause->anchorMax({1, 1});
    pause->pivot({1, 1});
    pause->anchoredPosition({-10, -10});
    pause->sizeDelta({40, 40});
    ExpectNear(ScreenCorners(pause).max, {844, 470});

    Screen::SetSize(1280, 720);   // 1.5 pixels per unit now
    driver.Step();
    // The margin scales with the canvas: 10 units are 15 pixels, giving 1280 - 15 = 1265 and 720 -
    // 15 = 705. The 40-unit size becomes 60 pixels, which puts the lower corner at (1205, 645).
    ExpectNear(ScreenCorners(pause).max, {1265, 705});
    ExpectNear(ScreenCorners(pause).min, {1205, 645});
    Vector3 p = pause->transform()->position();
    ExpectNear({p.x, p.y}, {1265, 705});
}

TEST_F(LayoutTest, ScreenPointsMapIntoRotatedAndScaledRectangles) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Child(canvas->transform());
    rt->sizeDelta({100, 20});   // centred at (427, 240)
    rt->transform()->localEulerAngles({0, 0, 90});
    rt->transform()->localScale({2, 2, 1});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {427, 300}, local));
    // 60 px up the screen is 30 units along the rotated rectangle's x.
    ExpectNear(local, {30, 0});
    // Rotated and doubled, the rectangle covers x 407 to 447 and y 140 to 340. This point is 60
    // above the centre, so it would fall outside if the scale were ignored.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {427, 300}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {436, 240}));
    // Without the rotation the rectangle would reach from x 327 to 527 and contain this point.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {460, 240}));
    ExpectNear(RectTransformUtility::WorldToScreenPoint(rt->transform()->position()), {427, 240});
}

// Writes that bypass the rectangle's setters, made after a frame in which nothing changed:
// the next frame's layout still puts the widget where its rectangle says.
struct DirectWriteCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and must get the
    // rectangles as arguments.
    void (*write)(RectTransform* widget, RectTransform* panel, RectTransform* other);
    // Sums the offsets from the centre: 427 + 100 + 10 = 537 and 240 + 50 + 5 = 295. Under the
    // other panel it is 427 - 200 + 10 = 237 and 240 - 100 + 5 = 145.
    Vector2 expected;   // the widget's screen position after the next frame
};

// The panel is 100, 50 right of the centre (427, 240), the other panel 200, 100 left of
// it, and the widget sits 10, 5 off its parent's centre.
const DirectWriteCase kDirectWriteCases[] = {
    {"local position", [](RectTransform* w, RectTransform*, RectTransform*) { w->transform()->localPosition({70, 70, 0}); },
     {537, 295}},
    {"world position", [](RectTransform* w, RectTransform*, RectTransform*) { w->transform()->position({5, 5, 0}); },
     {537, 295}},
    {"the parent's position",
     [](RectTransform*, RectTransform* p, RectTransform*) { p->transform()->localPosition({0, 0, 0}); }, {537, 295}},
    {"a new parent, world pose kept",
     [](RectTransform* w, RectTransform*, RectTransform* o) { w->transform()->SetParent(o->transform(), true); },
     {237, 145}},
    // An object without a rectangle gives its children none: the widget sits 10, 5 off it.
    {"a parent without a rectangle between",
     [](RectTransform* w, RectTransform* p, RectTransform*) {
         // With no rectangle to restore it from, this object's own position of 30, 30 stands and
         // counts towards the result: 427 + 100 + 30 + 10 = 567 and 240 + 50 + 30 + 5 = 325.
         Transform* plain = GameObject::Create("plain")->transform();
         plain->SetParent(p->transform(), false);
         plain->localPosition({30, 30, 0});
         // Passing true keeps the world pose for the moment, but the next layout puts the widget
         // back at its anchored 10, 5 from the new parent.
         w->transform()->SetParent(plain, true);
     },
     {567, 325}},
};

class DirectWriteTest : public LayoutTest, public ::testing::WithParamInterface<DirectWriteCase> {};

TEST_P(DirectWriteTest, IsLaidOutOnTheNextFrame) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Child(canvas->transform());
    panel->anchoredPosition({100, 50});
    RectTransform* other = Child(canvas->transform());
    other->anchoredPosition({-200, -100});
    RectTransform* widget = Child(panel->transform());
    widget->anchoredPosition({10, 5});
    // The first step settles the freshly built hierarchy. If the write came before it, that
    // initial layout would correct the widget anyway and hide a write that went unnoticed.
    driver.Step();
    driver.Step();   // a quiet frame: nothing to lay out
    GetParam().write(widget, panel, other);
    driver.Step();
    Vector3 p = widget->transform()->position();
    ExpectNear({p.x, p.y}, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Writes, DirectWriteTest, ::testing::ValuesIn(kDirectWriteCases),
                         [](const auto& info) {
                             // As with the anchor cases, spaces and punctuation have to go, so
                             // "the parent's position" becomes the_parent_s_position.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });
}  // namespace
