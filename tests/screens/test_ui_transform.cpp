/*
 * Checks that widgets end up where the screens' placement helpers put them, once the canvas layout
 * has had its say. Positions are written through UiTransform or ScreenLayout, a layout pass is
 * forced, and the result is read back from the transform or its world corners. Without that pass a
 * test would only see the value it had just written.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "tests/screens/ScreensTest.h"

namespace {

class UiTransformTest : public ScreensTest {
protected:
    // Runs the layout first, so the position returned is the one computed from anchors and pivot.
    Vector3 Laid(Transform* t) {
        Canvas::ForceUpdateCanvases();
        return t->localPosition();
    }
};

TEST_F(UiTransformTest, APositionWrittenToAWidgetIsWhereTheLayoutKeepsIt) {
    struct Anchoring {
        Vector2 min, max, pivot;
    };
    const Anchoring cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},   // centred
        {{1, 1}, {1, 1}, {1, 1}},                     // a corner
        {{0, 0}, {1, 1}, {0.2f, 0.7f}},               // stretched over the parent
    };
    for (const Anchoring& a : cases) {
        RectTransform* parent = ScreenLayout::CreateGroup("Page", ui);
        RectTransform* rt = DefaultControls::CreateObject("Badge", parent->transform());
        rt->anchorMin(a.min);
        rt->anchorMax(a.max);
        rt->pivot(a.pivot);
        UiTransform::LocalPosition(rt->transform(), {-37, 52, 4});
        EXPECT_EQ(Laid(rt->transform()), Vector3(-37, 52, 4));
        EXPECT_EQ(UiTransform::LocalPosition(rt->transform()), Vector3(-37, 52, 4));
    }
}

// An object without a RectTransform has no anchors to work out, so the value goes straight to the
// transform.
TEST_F(UiTransformTest, APlainObjectIsMovedByItsTransform) {
    GameObject* go = GameObject::Create("Mount");
    UiTransform::LocalPosition(go->transform(), {1, 2, 3});
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(UiTransformTest, ReparentingKeepsTheWidgetsPlaceOnScreen) {
    Image* card = ScreenLayout::AddImage("Card", ui, ScreenLayout::BottomLeft, {100, 50}, {200, 100});
    Image* mark = ScreenLayout::AddImage("Mark", card->transform(), ScreenLayout::TopRight, {-5, -5}, {20, 20});
    Canvas::ForceUpdateCanvases();
    Vector3 before = mark->transform()->position();
    // The mark hangs 5 units inside the card's top right corner, at (295, 145). Keeping its raw
    // offset under `ui` would throw it to the screen's corner, at (849, 475).
    UiTransform::SetParentKeepingPlace(mark->transform(), ui);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(mark->transform()->parent(), ui);
    EXPECT_NEAR(Vector3::Distance(mark->transform()->position(), before), 0.0f, 1e-3f);
}

TEST_F(UiTransformTest, TheLayoutHelperPinsAWidgetsCornerAMarginFromItsParentsCorner) {
    Image* img = ScreenLayout::AddImage("btnPause", ui, ScreenLayout::TopRight, {-10, -10}, {60, 40});
    Canvas::ForceUpdateCanvases();
    Vector3 corners[4];
    img->rectTransform()->GetWorldCorners(corners);
    // Corner 2 is the top right and corner 0 the bottom left, so the latter is off by margin plus
    // size: 10 + 60 and 10 + 40.
    EXPECT_NEAR(corners[2].x, 854 - 10, 1e-3f);   // the screen is the reference size: one unit a pixel
    EXPECT_NEAR(corners[2].y, 480 - 10, 1e-3f);
    EXPECT_NEAR(corners[0].x, 854 - 70, 1e-3f);
    EXPECT_NEAR(corners[0].y, 480 - 50, 1e-3f);
}

}  // namespace
