/*
 * Gives screen tests a canvas and aims pointer events at a widget's middle, wherever the layout
 * put it.
 */
#include "tests/screens/ScreensTest.h"

#include "platform/ui/RectTransform.h"
#include "screens/ScreenLayout.h"

void ScreensTest::SetUp() {
    UiTest::SetUp();
    canvas = ScreenLayout::CreateCanvas("Canvas");
    ui = canvas->transform();
}

Vector2 ScreensTest::CentreOf(GameObject* widget) {
    // Brings the layout up to date before the corners are read; 0 and 2 are diagonal opposites.
    Canvas::ForceUpdateCanvases();
    Vector3 corners[4];
    widget->GetComponent<RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

void ScreensTest::ClickOn(GameObject* widget) { Click(CentreOf(widget)); }
void ScreensTest::PressOn(GameObject* widget) { Down(CentreOf(widget)); }
void ScreensTest::ReleaseOn(GameObject* widget) { Up(CentreOf(widget)); }
