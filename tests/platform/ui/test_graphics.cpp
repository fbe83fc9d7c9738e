/*
 * Checks the geometry, colours and texture coordinates that UI graphics hand to the renderer. The
 * first part calls ImageFill directly and judges the returned polygons by their total area and by
 * sample points inside and outside. The second part puts images on a canvas, has Layers2D::Build
 * produce a draw list, and compares its vertices and commands. Rectangles are given with y up
 * while vertices come out in window pixels with y down, so an expected height is 480 minus the
 * canvas y. Layers2D::last is read only after a build, because it refers to that result.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawList2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiMesh.h"
#include "tests/platform/ui/UiTest.h"

namespace {
using M = Image::FillMethod;
using Polygons = std::vector<ImageFill::Polygon>;

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area.
// The modulo closes the loop back to the first corner, and fabs makes either winding acceptable.
// An empty polygon gives 0.
float Area(const ImageFill::Polygon& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Twice the signed area of the triangle o, a, b. The sign tells on which side of the line from o
// to a the point b lies, and zero means it is on the line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Inside one of the fan's triangles (the way the renderer fills it).
bool Covers(const Polygons& polys, Vector2 p) {
    for (const auto& poly : polys)
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            float d1 = Cross(poly[0], poly[i], p), d2 = Cross(poly[i], poly[i + 1], p),
                  d3 = Cross(poly[i + 1], poly[0], p);
            // A point is outside only when the signs are mixed, so both windings work. Zero counts
            // as neither sign, which makes edges count as inside; sample points should therefore
            // stay off the boundary of a fill.
            bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
            if (!(neg && pos)) return true;
        }
    return false;
}

struct FillCase {
    const char* name;
    M method;
    // The meaning depends on the method: 1 is the right side for Horizontal, the top for Vertical
    // and the left for Radial180.
    int origin;
    float amount;
    bool clockwise;
    // Equal to amount even for radial fills of a non-square rectangle, so the sweep has to be
    // stretched with the rectangle. An eighth from the left of a 200 x 100 one ends at the corner:
    // 100 * 50 / 2 = 2500 of 20000, or 0.125. A true 45 degree sweep would cover 3750.
    float coveredFraction;
    Vector2 inside, outside;   // 0..1 of the rectangle
};

// Rows that differ only in direction swap their sample points: a clockwise quarter from the bottom
// covers the lower left, an anticlockwise one the lower right.
const FillCase kFillCases[] = {
    {"Radial360QuarterClockwiseFromBottom", M::Radial360, 0, 0.25f, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
    {"Radial360QuarterAnticlockwise", M::Radial360, 0, 0.25f, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
    {"Radial360HalfFromTop", M::Radial360, 2, 0.5f, true, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
    {"Radial360ThreeQuarters", M::Radial360, 0, 0.75f, true, 0.75f, {0.75f, 0.75f}, {0.75f, 0.25f}},
    {"Radial360EighthFromLeft", M::Radial360, 3, 0.125f, true, 0.125f, {0.1f, 0.6f}, {0.1f, 0.4f}},
    {"Radial180HalfFromBottom", M::Radial180, 0, 0.5f, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
    {"Radial180HalfFromLeftAnticlockwise", M::Radial180, 1, 0.5f, false, 0.5f, {0.5f, 0.25f}, {0.5f, 0.75f}},
    {"Radial90HalfFromBottomLeft", M::Radial90, 0, 0.5f, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    {"Radial90HalfFromTopRightAnticlockwise", M::Radial90, 2, 0.5f, false, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    {"HorizontalFromLeft", M::Horizontal, 0, 0.3f, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
    {"HorizontalFromRight", M::Horizontal, 1, 0.3f, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
    {"VerticalFromTop", M::Vertical, 1, 0.6f, true, 0.6f, {0.5f, 0.5f}, {0.5f, 0.3f}},
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversItsShareOfTheRectangle) {
    const FillCase& c = GetParam();
    const Rect r{-100, -50, 200, 100};   // wide, centred on the pivot like a real image
    Polygons polys = ImageFill::Polygons(r, c.method, c.origin, c.amount, c.clockwise);
    float area = 0;
    // Overlapping polygons are counted twice here, so the sum catches overlaps as well as gaps.
    for (const auto& p : polys) area += Area(p);
    EXPECT_NEAR(area / (r.width * r.height), c.coveredFraction, 1e-4f);
    // Maps a fraction of the rectangle to a point in it: (0.25, 0.25) becomes (-50, -25).
    auto at = [&](Vector2 f) { return Vector2{r.x + f.x * r.width, r.y + f.y * r.height}; };
    EXPECT_TRUE(Covers(polys, at(c.inside)));
    EXPECT_FALSE(Covers(polys, at(c.outside)));
}

INSTANTIATE_TEST_SUITE_P(Fills, FillTest, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FillEnds, NothingAtZeroAndTheWholeRectangleAtOne) {
    const Rect r{0, 0, 10, 10};
    for (M m : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360}) {
        EXPECT_TRUE(ImageFill::Polygons(r, m, 0, 0.0f, true).empty());
        Polygons full = ImageFill::Polygons(r, m, 0, 1.0f, true);
        // Must be an ASSERT, since the next line reads full[0].
        ASSERT_EQ(full.size(), 1u);
        EXPECT_FLOAT_EQ(Area(full[0]), 100.0f);
    }
}

TEST(PreserveAspect, FitsTheSpriteAtThePivotsSide) {
    // The 200 x 100 sprite is scaled by 0.5 to fit, leaving 50 of the height unused. The pivot's y
    // decides how much of that goes below: 0.5 * 50 = 25, so the bottom moves from -50 to -25.
    Rect centred = ImageFill::PreserveAspect({-50, -50, 100, 100}, {200, 100}, {0.5f, 0.5f});
    EXPECT_EQ(centred, Rect(-50, -25, 100, 50));
    Rect low = ImageFill::PreserveAspect({0, 0, 100, 100}, {200, 100}, {0, 0});
    EXPECT_EQ(low, Rect(0, 0, 100, 50));
    // Here the width has 50 to spare, and a pivot x of 1 puts it all on the left.
    Rect tall = ImageFill::PreserveAspect({0, 0, 100, 100}, {50, 100}, {1, 1});
    EXPECT_EQ(tall, Rect(50, 0, 50, 100));
}

class CanvasDrawTest : public UiTest {
protected:
    void SetUp() override {
        // The override replaces the base version, so it has to call it explicitly or the UiTest
        // preparation would be skipped.
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    // The vertices of every polygon drawn, in draw order.
    static std::vector<Vertex2D> Drawn() { return Layers2D::Build().vertices; }
    Canvas* canvas = nullptr;
};

TEST_F(CanvasDrawTest, AnImageIsAQuadInWindowPixelsWithYDown) {
    Image* img = MakeBox("img", canvas->transform(), {10, 20, 100, 50});
    img->color(Color::red());
    auto v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    // With y flipped in the 480-pixel window, the bottom edge is 480 - 20 = 460 and the top edge
    // 480 - 70 = 410.
    EXPECT_EQ(v[0].position, Vector2(10, 460));   // bottom left
    EXPECT_EQ(v[2].position, Vector2(110, 410));  // top right
    for (auto& x : v) EXPECT_EQ(x.color, Color::red());
    EXPECT_EQ(Layers2D::last().commands.size(), 1u);
    EXPECT_EQ(Layers2D::last().commands[0].texture, nullptr);
}

TEST_F(CanvasDrawTest, SiblingOrderIsDrawOrderAndCanvasesDrawBySortingOrder) {
    // Its box is created before the others but must still come last, because the canvas's sorting
    // order outranks creation order.
    Canvas* top = MakeCanvas(3, "top");
    MakeBox("on top", top->transform(), {0, 0, 10, 10})->color(Color::green());
    MakeBox("first", canvas->transform(), {0, 0, 10, 10})->color(Color::red());
    MakeBox("second", canvas->transform(), {0, 0, 10, 10})->color(Color::blue());
    auto v = Drawn();
    ASSERT_EQ(v.size(), 12u);
    // Each box contributes four vertices, so 0, 4 and 8 are the first vertices of the three boxes.
    EXPECT_EQ(v[0].color, Color::red());
    EXPECT_EQ(v[4].color, Color::blue());
    EXPECT_EQ(v[8].color, Color::green());
}

TEST_F(CanvasDrawTest, CanvasGroupsFadeAndHide) {
    Image* panel = MakeBox("panel", canvas->transform(), {0, 0, 100, 100});
    Image* inner = MakeBox("inner", panel->transform(), {0, 0, 10, 10});
    inner->color({1, 1, 1, 0.8f});
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    outer->alpha(0.5f);
    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    own->alpha(0.5f);
    auto v = Drawn();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[0].color.a, 0.5f);
    // Nested groups multiply: 0.8 * 0.5 * 0.5 = 0.2. Ignoring the parent groups below drops one
    // factor and gives 0.4.
    EXPECT_FLOAT_EQ(v[4].color.a, 0.8f * 0.25f);
    own->ignoreParentGroups(true);
    EXPECT_FLOAT_EQ(Drawn()[4].color.a, 0.8f * 0.5f);
    outer->alpha(0.0f);   // the inner group ignores it
    // A graphic faded to zero emits no vertices at all, so only the inner box's four remain.
    EXPECT_EQ(Drawn().size(), 4u);
    panel->gameObject()->SetActive(false);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasDrawTest, ARadialFillIsDrawnAsATriangleFan) {
    Image* img = MakeBox("clock", canvas->transform(), {0, 0, 100, 100});
    img->type(Image::Type::Filled);
    img->fillMethod(M::Radial360);
    img->fillAmount(0.25f);
    DrawList2D& list = Layers2D::Build();
    ASSERT_EQ(list.vertices.size(), 4u);   // centre, bottom middle, the corner, left middle
    // A fan of n vertices makes n - 2 triangles, so four vertices need 2 * 3 indices.
    EXPECT_EQ(list.indices.size(), 6u);
    EXPECT_EQ(list.vertices[0].position, Vector2(50, 430));
}

TEST_F(CanvasDrawTest, ASpriteAndARawImageDrawTheirTextureRegions) {
    auto tex = std::make_shared<Texture2D>(128, 64);
    Image* img = MakeBox("img", canvas->transform(), {0, 0, 10, 10});
    img->sprite(Sprite::Create(tex, {64, 0, 64, 32}));   // the top right quarter
    auto* raw = DefaultControls::CreateObject("raw", canvas->transform())->gameObject()->AddComponent<RawImage>();
    raw->texture(tex);
    // The y of this rectangle runs downwards like v: the bottom corners take 0.5 + 0.5 = 1 and the
    // top corners 0.5.
    raw->uvRect({0, 0.5f, 0.25f, 0.5f});
    DrawList2D& list = Layers2D::Build();
    ASSERT_EQ(list.vertices.size(), 8u);
    // Bottom-left and top-right corners; v grows downwards in the texture.
    EXPECT_EQ(list.vertices[0].uv, Vector2(0.5f, 0.5f));
    // The sprite spans 64 to 128 of 128 pixels across and 0 to 32 of 64 down, so u runs from 0.5
    // to 1 and v from 0.5 at its bottom to 0 at its top.
    EXPECT_EQ(list.vertices[2].uv, Vector2(1, 0));
    EXPECT_EQ(list.vertices[4].uv, Vector2(0, 1));
    EXPECT_EQ(list.vertices[6].uv, Vector2(0.25f, 0.5f));
    ASSERT_EQ(list.commands.size(), 1u);   // one texture, one batch
    EXPECT_EQ(list.commands[0].texture, tex);
}

TEST_F(CanvasDrawTest, TheTintOfATransitionMultipliesTheColour) {
    Image* img = MakeBox("img", canvas->transform(), {0, 0, 10, 10});
    img->color({1, 0.5f, 1, 1});
    // A duration of 0 must take effect at once, since no frame is stepped before drawing.
    img->CrossFadeColor({0.5f, 1, 1, 0.5f}, 0);
    EXPECT_EQ(Drawn()[0].color, Color(0.5f, 0.5f, 1, 0.5f));
}

TEST_F(CanvasDrawTest, ShadowsAndOutlinesDrawOffsetCopiesUnderTheGraphic) {
    Image* img = MakeBox("img", canvas->transform(), {100, 100, 10, 10});
    auto* shadow = img->gameObject()->AddComponent<Shadow>();
    // The distance has y up, so -2 moves the copy down: the bottom left corner goes from (100,
    // 100) to (102, 98), which is 480 - 98 = 382 in the window.
    shadow->effectDistance({2, -2});
    auto v = Drawn();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].position, Vector2(102, 382));   // down and right, drawn first
    EXPECT_EQ(v[0].color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(v[4].color, Color::white());
    shadow->enabled(false);
    img->gameObject()->AddComponent<Outline>();
    // Four outline copies plus the image make five quads. The disabled shadow must add nothing, or
    // the count would exceed 20.
    EXPECT_EQ(Drawn().size(), 20u);
}

TEST_F(CanvasDrawTest, SetNativeSizeUsesTheSpritesPixels) {
    auto tex = std::make_shared<Texture2D>(128, 64);
    Image* img = DefaultControls::CreatePanel("img", canvas->transform());   // stretched
    img->sprite(Sprite::Create(tex, {0, 0, 64, 32}));
    img->SetNativeSize();
    RectTransform* rt = img->rectTransform();
    // The panel starts stretched, so its anchors have to be brought together for the size to stop
    // depending on the parent.
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
    EXPECT_EQ(rt->rect().size(), Vector2(64, 32));
    // The last argument, 200, halves the native size compared with the sprite created without it.
    img->sprite(Sprite::Create(tex, {0, 0, 64, 32}, {0.5f, 0.5f}, 200.0f));
    img->SetNativeSize();
    EXPECT_EQ(rt->rect().size(), Vector2(32, 16));

    auto* raw = DefaultControls::CreateObject("raw", canvas->transform())->gameObject()->AddComponent<RawImage>();
    raw->texture(tex);
    raw->uvRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    // The native size is the texture's size times the shown portion: 128 * 0.5 by 64 * 1.
    EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(64, 64));
}

TEST_F(CanvasDrawTest, PreserveAspectShowsTheSpriteUnstretched) {
    auto tex = std::make_shared<Texture2D>(200, 100);
    Image* img = MakeBox("img", canvas->transform(), {0, 0, 100, 100});
    img->sprite(Sprite::Create(tex));
    img->preserveAspect(true);
    auto v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    // Kept at the bottom, where the pivot is.
    EXPECT_EQ(v[0].position, Vector2(0, 480));
    // The 200 x 100 sprite shrinks to 100 x 50, so its top edge is at 480 - 50 = 430.
    EXPECT_EQ(v[2].position, Vector2(100, 430));
}
}  // namespace
