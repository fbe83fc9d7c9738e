/*
 * Builds the paint page and appends its paint buttons to the presenter's list: first the fixed
 * swatches in the order of the paint table, then the free picker's preview. Swatch draws one round
 * button; Picker assembles the shade panel, the hue slider and the preview, connects them to a
 * ColorManager and returns the preview button. Build adds the marker and the buy button over these
 * and leaves the page hidden. It appends without clearing, so it has to run once per presenter.
 */
#include "scenes/start/GarageColourLayout.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "scenes/start/GarageStyle.h"
#include "screens/menu/CarsViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/garage/ColorCircle.h"
#include "screens/menu/garage/ColorManager.h"
#include "screens/menu/garage/ColorPanel.h"
#include "screens/menu/garage/ColorRGB.h"

namespace {
using L = ScreenLayout;
namespace S = GarageStyle;

// Six columns end at 14 + 47 * 5 + 38 = 287, inside a page 320 wide.
constexpr int kColumns = 6;
constexpr float kSwatch = 38, kSwatchStep = 47;
constexpr int kShadeSide = 80;   // the shade panel, one unit per texture pixel
const Vector2 kHueSize{18, 80};

// The colour is set after the style so that the caller's choice is the one that stays.
Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 anchor, Vector2 offset, Vector2 size,
            int fontSize, TextAnchor align, Color color) {
    Text* t = L::AddText(name, parent, text, anchor, offset, size, fontSize, align, color);
    UiKit::StyleLabel(t);
    t->color(color);
    return t;
}

// The disc is drawn white and tinted through the image's colour, so one sprite serves each paint.
// The ring is a separate image because the tint would colour it as well, and it ignores the
// pointer so that presses reach the button.
Button* Swatch(const std::string& name, Transform* parent, Vector2 offset, Color paint) {
    Button* b = L::AddButton(name, parent, "", L::TopLeft, offset, {kSwatch, kSwatch});
    auto* img = b->GetComponent<Image>();
    img->sprite(S::Disc(kSwatch, Color::white()));
    img->color(paint);
    // A light ring of its own, so that dark paints stand out from the page.
    Image* ring = L::AddImage("Ring", b->transform(), L::Centre, {0, 0}, {kSwatch, kSwatch}, Color::white());
    ring->sprite(S::Disc(kSwatch, Color::clear(), {1, 1, 1, 0.7f}, 2));
    ring->raycastTarget(false);
    return b;
}

// The free picker: shade panel, hue slider, and the preview, which is a paint to try.
Button* Picker(Transform* page, Vector2 at) {
    RectTransform* group = L::Place(DefaultControls::CreateObject("ColorManager", page), L::TopLeft, at, {200, kShadeSide});
    Transform* g = group->transform();
    auto* manager = group->gameObject()->AddComponent<ColorManager>();

    RectTransform* shade = L::Place(DefaultControls::CreateObject("ColorPanel", g), L::TopLeft, {0, 0},
                                    {static_cast<float>(kShadeSide), static_cast<float>(kShadeSide)});
    shade->gameObject()->AddComponent<RawImage>();
    auto* panel = shade->gameObject()->AddComponent<ColorPanel>();
    panel->TexPixelLength = kShadeSide;
    Image* cursor = L::AddImage("ColorCircle", shade->transform(), L::BottomLeft, {0, 0}, {14, 14}, Color::white());
    cursor->sprite(S::Disc(14, Color::clear(), Color::white(), 2.5f));
    cursor->raycastTarget(false);
    RectTransform* c = cursor->rectTransform();
    // The pivot moves to the middle so that the cursor's position means its centre. It is then
    // placed at 70, 70 from the lower left, 10 units in from the panel's upper right corner.
    c->pivot({0.5f, 0.5f});
    c->anchoredPosition({static_cast<float>(kShadeSide) - 10, static_cast<float>(kShadeSide) - 10});
    panel->colorCircle = cursor->gameObject()->AddComponent<ColorCircle>();

    RectTransform* hue = L::Place(DefaultControls::CreateObject("sliderCRGB", g), L::TopLeft, {kShadeSide + 10.0f, 0}, kHueSize);
    auto* strip = hue->gameObject()->AddComponent<RawImage>();
    // The strip is what takes the slider's presses and drags. The handle has its raycast off, so
    // it does not get in the way.
    strip->raycastTarget(true);
    auto* rgb = hue->gameObject()->AddComponent<ColorRGB>();
    rgb->TexPixelWdith = 8;
    rgb->TexPixelHeight = 192;
    auto* slider = hue->gameObject()->AddComponent<Slider>();
    slider->targetGraphic(strip);
    slider->direction(Slider::Direction::BottomToTop);
    RectTransform* area = DefaultControls::CreateObject("Handle Slide Area", hue->transform());
    DefaultControls::Stretch(area);
    Image* handle = DefaultControls::CreateImage("Handle", area->transform(), {8, 6}, Color::white());
    handle->sprite(UiKit::Get("bar_white"));
    handle->raycastTarget(false);
    // Anchored across the full width, the handle's 8 is added to the strip's 18, which makes it 26
    // wide and lets it stick out 4 on each side. Its height stays at 6.
    handle->rectTransform()->anchorMin({0, 0});
    handle->rectTransform()->anchorMax({1, 0});
    handle->rectTransform()->sizeDelta({8, 6});
    slider->handleRect(handle->rectTransform());
    // Sets the bottom of the strip as the starting point without raising a change event while the
    // page is still being built.
    slider->SetValueWithoutNotify(0.0f);
    manager->sliderCRGB = slider;

    Button* preview = L::AddButton("colorShow", g, "", L::TopLeft, {kShadeSide + 42.0f, -2}, {52, 52});
    preview->GetComponent<Image>()->sprite(S::Disc(52, Color::white()));
    Image* ring = L::AddImage("Ring", preview->transform(), L::Centre, {0, 0}, {52, 52}, Color::white());
    ring->sprite(S::Disc(52, Color::clear(), {1, 1, 1, 0.9f}, 2.5f));
    ring->raycastTarget(false);
    // The caption and the preview share a centre line: 110 + 76 / 2 and 122 + 52 / 2 are both 148.
    Label("txtTry", g, "TAP TO TRY", L::TopLeft, {kShadeSide + 30.0f, -58}, {76, 20}, 11, TextAnchor::MiddleCenter, S::kInkDim);
    manager->colorShow = preview->GetComponent<Image>();
    return preview;
}
}  // namespace

void GarageColourLayout::Build(CarsViewPresenter* p, Transform* root, Vector2 pageSize) {
    // The page is 40 taller than the statistics page. For 320 by 262 that gives 302, which on the
    // 480 high layout ends 400 below the top, just above the play button at 402.
    const Vector2 size{pageSize.x, pageSize.y + 40};
    Image* page = L::AddPanel("imgColor", root, L::Right, {0, -9}, size, "plate");
    Transform* t = page->transform();
    Label("txtTitle", t, "PAINT SHOP", L::TopLeft, {14, -10}, {200, 24}, 16, TextAnchor::MiddleLeft, L::kGold);

    int i = 0;
    for (const Color& paint : S::kPaints) {
        // The remainder picks the column and the whole quotient the row. Paint 7 falls in column
        // 1, row 1, at 14 + 47 = 61 and -40 - 47 = -87.
        const Vector2 at{14.0f + kSwatchStep * static_cast<float>(i % kColumns), -40.0f - kSwatchStep * static_cast<float>(i / kColumns)};
        p->btnColors.push_back(Swatch("btnColor" + std::to_string(i), t, at, paint));
        ++i;
    }
    // The picker starts at -40 - 94 - 4 = -138, right under two rows of swatches. More than 12
    // paints would run into it. Its button goes in last, so its index equals the number of fixed
    // paints.
    p->btnColors.push_back(Picker(t, {14, -40.0f - kSwatchStep * 2 - 4}));

    // The marker on the paint last tried, drawn over the swatches.
    Image* marker = L::AddImage("imgColorSelect", t, L::TopLeft, {0, 0}, {kSwatch + 10, kSwatch + 10}, Color::white());
    // At 48 against 38 the marker leaves 5 units round a swatch. With its pivot in the middle it
    // can be put straight on a swatch's centre.
    marker->sprite(S::Disc(kSwatch + 10, Color::clear(), L::kGold, 3));
    marker->raycastTarget(false);
    marker->rectTransform()->pivot({0.5f, 0.5f});
    marker->gameObject()->SetActive(false);
    p->imgColorSelect = marker;

    Button* apply = L::AddKitButton("btnApplyColor", t, "", L::Bottom, {0, 10}, {256, 54}, UiKit::Style::Go);
    UiKit::AddIcon(apply->transform(), "icon_paint", {-104, 3}, {28, 28});
    Label("Caption", apply->transform(), "BUY PAINT", L::Left, {40, 3}, {110, 30}, 17, TextAnchor::MiddleLeft, S::kInk);
    L::AddSprite("Coin", apply->transform(), "icon_coin", L::Right, {-70, 3}, {26, 26});
    Label("txtPrice", apply->transform(), NumberFormat::Int(CarsViewPresenter::kRepaintPrice), L::Right, {-14, 3}, {52, 30}, 17,
          TextAnchor::MiddleRight, S::kInk);
    p->btnApplyColor = apply;
    p->imgColor = page;
    page->gameObject()->SetActive(false);
}
