/*
 * Paints the shade square for a hue, reads colours back from it and turns pointer presses and
 * drags into cursor moves. The cursor reports its new position to its listener, which can look the
 * colour up through GetColorByPosition.
 */
#include "screens/menu/garage/ColorPanel.h"

#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "screens/menu/garage/ColorCircle.h"

// The top edge runs from white at the left to `endColor` at the right, and each column fades to
// black at the bottom. With n = 3, the middle column's top is halfway from white to `endColor`,
// and the pixel below it is halfway from black to that.
void ColorPanel::SetColorPanel(Color endColor) {
    const int n = TexPixelLength;
    // Fewer than two pixels would make `last` zero or less, and the divisions below need it
    // positive.
    if (n < 2) return;
    if (!tex || tex->width() != n) tex = std::make_shared<Texture2D>(n, n);
    const float last = static_cast<float>(n - 1);
    for (int x = 0; x < n; ++x) {
        Color top = Color::Lerp(Color::white(), endColor, static_cast<float>(x) / last);
        top.a = 1;
        for (int row = 0; row < n; ++row) {   // from the bottom
            Color c = Color::Lerp(Color::black(), top, static_cast<float>(row) / last);
            c.a = 1;
            // Rows are counted from the bottom here but stored from the top, so row 0 goes to n -
            // 1. GetColorByPosition must use the same flip.
            tex->SetPixel(x, n - 1 - row, c);
        }
    }
    tex->Apply();
    if (auto* raw = GetComponent<RawImage>()) raw->texture(tex);
}

// Takes one panel unit as one pixel, dropping fractions. The clamp matters at the far edges, where
// a position of n would lie one past the last pixel; before any panel is painted the answer is
// white.
Color ColorPanel::GetColorByPosition(Vector2 pos) const {
    if (!tex) return Color::white();
    const int n = TexPixelLength;
    const int x = Mathf::Clamp(static_cast<int>(pos.x), 0, n - 1);
    const int row = Mathf::Clamp(static_cast<int>(pos.y), 0, n - 1);
    return tex->GetPixel(x, n - 1 - row);
}

void ColorPanel::MoveCursor(const PointerEventData& eventData) {
    RectTransform* rt = RectTransform::Of(gameObject());
    Vector2 local;
    if (!rt || !colorCircle || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, eventData.position, local))
        return;
    // Local points are measured from the pivot; the cursor from the bottom left corner.
    const Rect r = rt->rect();
    // In a panel 200 wide with a centred pivot, r.x is -100, so a local x of -30 becomes 70. A
    // drag beyond the edge holds the cursor at the border.
    const Vector2 pos{Mathf::Clamp(local.x - r.x, 0.0f, r.width), Mathf::Clamp(local.y - r.y, 0.0f, r.height)};
    colorCircle->MoveTo(pos);
}

void ColorPanel::OnPointerDown(PointerEventData& eventData) { MoveCursor(eventData); }

// Without the threshold the cursor follows the finger from its first small movement.
void ColorPanel::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void ColorPanel::OnDrag(PointerEventData& eventData) { MoveCursor(eventData); }
