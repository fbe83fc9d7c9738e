#pragma once
// Building a screen's widget tree from code, one call per widget: where it sits is an
// anchor point on its parent, an offset from that point and a size. The scene builders
// of every screen use it so the screens share one look and one set of conventions.
//
//   Canvas* canvas = ScreenLayout::CreateCanvas("PauseCanvas", 10);
//   RectTransform* root = ScreenLayout::CreateGroup("UIRoot", canvas->transform());
//   ScreenLayout::AddButton("btnResume", root->transform(), "RESUME", ScreenLayout::Centre, {0, -60}, {220, 56});
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiKit.h"

class Button;
class Canvas;
class RectTransform;
class Text;
class Transform;

class ScreenLayout {
public:
    // The phone screen the layouts are drawn for; canvases scale it to the window.
    static constexpr Vector2 kReferenceResolution{854, 480};
    // The top banner's strip (320 × 50 units at 854 × 480) may show over the middle of the
    // top edge. On the screen shapes the layouts are drawn for it reaches at most 58 units
    // down and 185 either side of the centre (on a 4:3 screen; 800 × 480 and 21:9 come
    // close). Titles start below kBannerDepth; the top row's widgets keep out of the band
    // kBannerHalfWidth either side of the centre.
    static constexpr float kBannerDepth = 62;
    static constexpr float kBannerHalfWidth = 190;

    // Anchor points on the parent's rectangle.
    static constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
    static constexpr Vector2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
    static constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};

    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, float matchWidthOrHeight = 0.5f);
    // An empty object stretched over its parent: a panel's root or one page of it.
    static RectTransform* CreateGroup(const std::string& name, Transform* parent);

    // Pins `rt` at `anchor` of its parent, its own matching corner or edge on that point,
    // `offset` away from it (so TopRight with an offset of (−10, −10) keeps a 10-unit margin).
    static RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 offset, Vector2 size);

    static Image* AddImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                           Vector2 size, Color color = Color::white());
    // An image drawn part way by its fill amount (gauges, countdown rings).
    static Image* AddFilledImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                                 Vector2 size, Image::FillMethod method, int fillOrigin = 0,
                                 Color color = Color::white());
    // A label that lets clicks through to what is behind it.
    static Text* AddText(const std::string& name, Transform* parent, const std::string& text, Vector2 anchor,
                         Vector2 offset, Vector2 size, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
                         Color color = Color::white());
    // A button with a centred label (its child "Text").
    static Button* AddButton(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor,
                             Vector2 offset, Vector2 size, int fontSize = 20);

    // The same in the UI kit's dress (platform/ui/UiKit.h): a button with the style's state
    // pictures and an optional icon, and a sliced panel or plate.
    static Button* AddKitButton(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor,
                                Vector2 offset, Vector2 size, UiKit::Style style, const std::string& icon = "",
                                int fontSize = 20);
    static Image* AddPanel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                           const std::string& sprite = "panel");
    // A kit sprite at its place (dial, ring, wheel, effect).
    static Image* AddSprite(const std::string& name, Transform* parent, const std::string& sprite, Vector2 anchor,
                            Vector2 offset, Vector2 size);
    // Text colours of the kit: ink on cream panels, white on plates (with a shadow).
    static constexpr Color kInk{0.078f, 0.129f, 0.239f, 1.0f};
    static constexpr Color kGold{1.0f, 0.824f, 0.247f, 1.0f};
    static constexpr Color kCaption{0.122f, 0.373f, 0.82f, 1.0f};   // sky, deep: captions on cream
};
