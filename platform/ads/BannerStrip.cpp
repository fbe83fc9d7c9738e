/*
 * Builds a banner as a canvas of its own: a strip pinned to a screen edge, corner or centre, with
 * the advertiser's picture at its left and the marked name at its right. All measures derive from
 * the ad size, scaled to canvas units. The strip takes the taps for the whole banner, so its
 * picture and label are kept out of raycasts. The component goes on the canvas root, so hiding or
 * destroying its game object affects the entire banner.
 */
#include "platform/ads/BannerStrip.h"

#include "platform/core/Engine.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
Vector2 Anchor(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0.5f, 1};
        case AdPosition::Bottom: return {0.5f, 0};
        case AdPosition::TopLeft: return {0, 1};
        case AdPosition::TopRight: return {1, 1};
        case AdPosition::BottomLeft: return {0, 0};
        case AdPosition::BottomRight: return {1, 0};
        case AdPosition::Center: return {0.5f, 0.5f};
    }
    // Reached only by a value outside the enumeration, which is placed like Top.
    return {0.5f, 1};
}
}  // namespace

BannerStrip* BannerStrip::Create(AdSize size, AdPosition position, const AdCreative& creative,
                                 std::function<void()> clicked) {
    Canvas* canvas = DefaultControls::CreateCanvas("BannerStrip", {1280, 720}, 0.5f, kSortingOrder);
    GameObject* root = canvas->gameObject();
    DontDestroyOnLoad(root);
    // A 320×50 banner becomes 480×75 canvas units.
    Vector2 extent{size.Width() * kUnitsPerDp, size.Height() * kUnitsPerDp};

    Image* strip = DefaultControls::CreateImage("Strip", root->transform(), extent, Color{0.08f, 0.08f, 0.1f, 1});
    RectTransform* rt = strip->rectTransform();
    // One point serves as both anchors and pivot, so the strip touches its edge or corner with a
    // zero offset and stays wholly inside the canvas.
    Vector2 anchor = Anchor(position);
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->pivot(anchor);
    rt->anchoredPosition({0, 0});
    strip->gameObject()->AddComponent<PointerListener>()->onClick = [clicked](PointerEventData&) {
        if (clicked) clicked();
    };

    // Leaves 4 units above and below a 16:9 picture: a strip 75 high gives a picture 67 high and
    // about 119 wide.
    float side = extent.y - 8;
    Image* picture = DefaultControls::CreateImage("Picture", strip->transform(), {side * 16 / 9, side});
    // About the strip's size on a 1280×720 screen, so it stays sharp there.
    picture->sprite(Sprite::Create(creative.Paint(128, 72)));
    picture->raycastTarget(false);
    RectTransform* prt = picture->rectTransform();
    prt->anchorMin({0, 0.5f});
    prt->anchorMax({0, 0.5f});
    prt->pivot({0, 0.5f});
    prt->anchoredPosition({4, 0});

    // The 16 units taken off are the 4 at each end and a gap of 8 between picture and name. A
    // 480×75 strip leaves about 345 for the name, at font size 22.
    Text* name = DefaultControls::CreateText("Advertiser", strip->transform(),
                                             (creative.isTest ? "Test Ad · " : "Ad · ") + creative.advertiser,
                                             {extent.x - side * 16 / 9 - 16, extent.y}, static_cast<int>(extent.y * 0.3f));
    name->alignment(TextAnchor::MiddleLeft);
    name->color(Color::white());
    name->raycastTarget(false);
    RectTransform* nrt = name->rectTransform();
    nrt->anchorMin({1, 0.5f});
    nrt->anchorMax({1, 0.5f});
    nrt->pivot({1, 0.5f});
    nrt->anchoredPosition({-4, 0});

    return root->AddComponent<BannerStrip>();
}
