/*
 * Builds ready-made controls as small trees of objects, sized and coloured alike. Each builder
 * makes the root object first, adds its components, then hangs the parts below it and hands the
 * control pointers to those it drives. Parts are created from back to front, because siblings draw
 * in order and children after their parent. Parts that only decorate are closed to raycasts, so
 * that a click lands on the graphic meant to take it.
 */
#include "platform/ui/DefaultControls.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SlidingToggle.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {
const Color kText{0.196f, 0.196f, 0.196f, 1};
const Color kControl{1, 1, 1, 1};
const Color kTrack{0.75f, 0.75f, 0.75f, 1};
const Color kAccent{0.25f, 0.55f, 0.95f, 1};

RectTransform* Sized(const std::string& name, Transform* parent, Vector2 size) {
    RectTransform* rt = DefaultControls::CreateObject(name, parent);
    rt->sizeDelta(size);
    return rt;
}

// Fills its parent, so callers that need a margin move offsetMin afterwards.
Text* Label(Transform* parent, const std::string& text, int fontSize, TextAnchor alignment) {
    RectTransform* rt = DefaultControls::CreateObject("Text", parent);
    DefaultControls::Stretch(rt);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text(text);
    t->fontSize(fontSize);
    t->alignment(alignment);
    t->color(kText);
    // Lets clicks through to the control that the label lies on.
    t->raycastTarget(false);
    return t;
}
}  // namespace

Canvas* DefaultControls::CreateCanvas(const std::string& name, Vector2 reference, float match, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    RectTransform::Of(go);
    // The scaler is set up before the canvas is added, so the fitted scale is already there when
    // the canvas is enabled and lays itself out.
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution(reference);
    scaler->matchWidthOrHeight(match);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder(sortingOrder);
    return canvas;
}

// A null parent leaves the new object at the top of the scene.
RectTransform* DefaultControls::CreateObject(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name);
    RectTransform* rt = RectTransform::Of(go);
    if (parent) go->transform()->SetParent(parent, false);
    rt->Refresh();
    return rt;
}

// With the anchors on the parent's corners, the offsets are distances from its edges: an inset of
// 10 in a 200 by 100 parent leaves 180 by 80. The anchors are set first because the offsets are
// measured from them.
void DefaultControls::Stretch(RectTransform* rt, float inset) {
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->pivot({0.5f, 0.5f});
    rt->offsetMin({inset, inset});
    rt->offsetMax({-inset, -inset});
}

Image* DefaultControls::CreatePanel(const std::string& name, Transform* parent, Color color) {
    RectTransform* rt = CreateObject(name, parent);
    Stretch(rt);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color(color);
    return img;
}

Image* DefaultControls::CreateImage(const std::string& name, Transform* parent, Vector2 size, Color color) {
    auto* img = Sized(name, parent, size)->gameObject()->AddComponent<Image>();
    img->color(color);
    return img;
}

// Unlike Label, it has a size of its own and leaves the raycast setting and the alignment at their
// defaults.
Text* DefaultControls::CreateText(const std::string& name, Transform* parent, const std::string& text,
                                  Vector2 size, int fontSize) {
    auto* t = Sized(name, parent, size)->gameObject()->AddComponent<Text>();
    t->text(text);
    t->fontSize(fontSize);
    t->color(kText);
    return t;
}

Button* DefaultControls::CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                      Vector2 size, int fontSize) {
    RectTransform* rt = Sized(name, parent, size);
    rt->gameObject()->AddComponent<Image>()->color(kControl);
    auto* b = rt->gameObject()->AddComponent<Button>();
    Label(rt->transform(), label, fontSize, TextAnchor::MiddleCenter);
    return b;
}

Toggle* DefaultControls::CreateToggle(const std::string& name, Transform* parent, const std::string& label,
                                      Vector2 size) {
    RectTransform* rt = Sized(name, parent, size);
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    // The height sets every other measure: at 20 the box is 20 square, the checkmark 12, the font
    // size 14, and the label starts at 24.
    float box = size.y;
    Image* background = CreateImage("Background", rt->transform(), {box, box}, kControl);
    RectTransform* bg = background->rectTransform();
    bg->anchorMin({0, 0.5f});
    bg->anchorMax({0, 0.5f});
    // Both anchors sit at the middle of the left edge, so half a box inwards brings a centred box
    // flush with that edge.
    bg->anchoredPosition({box * 0.5f, 0});
    Image* check = CreateImage("Checkmark", bg->transform(), {box * 0.6f, box * 0.6f}, kAccent);
    check->raycastTarget(false);
    Text* text = Label(rt->transform(), label, static_cast<int>(box * 0.7f), TextAnchor::MiddleLeft);
    text->rectTransform()->offsetMin({box + 4, 0});
    text->raycastTarget(true);   // the label clicks the toggle too
    toggle->targetGraphic(background);
    toggle->graphic(check);
    return toggle;
}

Slider* DefaultControls::CreateSlider(const std::string& name, Transform* parent, Vector2 size) {
    RectTransform* rt = Sized(name, parent, size);
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    Image* track = CreatePanel("Background", rt->transform(), kTrack);
    // A quarter of the height is trimmed above and below, so a slider 20 high has a track 10 high.
    track->rectTransform()->offsetMin({0, size.y * 0.25f});
    track->rectTransform()->offsetMax({0, -size.y * 0.25f});

    RectTransform* fillArea = CreateObject("Fill Area", rt->transform());
    Stretch(fillArea);
    // The sides are drawn in by half a handle, as in the handle's area below, so that the two
    // areas span the same width.
    fillArea->offsetMin({size.y * 0.5f, size.y * 0.25f});
    fillArea->offsetMax({-size.y * 0.5f, -size.y * 0.25f});
    Image* fill = CreatePanel("Fill", fillArea->transform(), kAccent);
    fill->raycastTarget(false);

    RectTransform* handleArea = CreateObject("Handle Slide Area", rt->transform());
    Stretch(handleArea);
    // The handle is as wide as the slider is high. In a slider of 160 by 20 its centre can run
    // from 10 to 150, which keeps its edges within 0 and 160.
    handleArea->offsetMin({size.y * 0.5f, 0});
    handleArea->offsetMax({-size.y * 0.5f, 0});
    // The zero height is added to the span of the anchors set next, from bottom to top, so the
    // handle is as tall as its area.
    Image* handle = CreateImage("Handle", handleArea->transform(), {size.y, 0}, kControl);
    handle->rectTransform()->anchorMin({0, 0});
    handle->rectTransform()->anchorMax({0, 1});

    slider->targetGraphic(handle);
    slider->fillRect(fill->rectTransform());
    slider->handleRect(handle->rectTransform());
    return slider;
}

Dropdown* DefaultControls::CreateDropdown(const std::string& name, Transform* parent,
                                          const std::vector<std::string>& options, Vector2 size) {
    RectTransform* rt = Sized(name, parent, size);
    rt->gameObject()->AddComponent<Image>()->color(kControl);
    auto* dropdown = rt->gameObject()->AddComponent<Dropdown>();
    Text* caption = Label(rt->transform(), "", static_cast<int>(size.y * 0.5f), TextAnchor::MiddleLeft);
    // Label names each object "Text", so the caption is renamed to tell it from other texts.
    caption->gameObject()->name = "Label";
    caption->rectTransform()->offsetMin({8, 0});
    // Linked before the options are added, so the caption is in place if adding them changes the
    // text shown.
    dropdown->captionText(caption);
    dropdown->AddOptions(options);
    return dropdown;
}

SlidingToggle* DefaultControls::CreateSlidingToggle(const std::string& name, Transform* parent, Vector2 size) {
    RectTransform* rt = Sized(name, parent, size);
    auto* track = rt->gameObject()->AddComponent<Image>();
    auto* toggle = rt->gameObject()->AddComponent<SlidingToggle>();
    // Leaves 2 units of track above and below the knob.
    float knob = size.y - 4;
    Image* k = CreateImage("Knob", rt->transform(), {knob, knob}, kControl);
    k->raycastTarget(false);
    // The distance from the centre to either end position. A track of 60 by 24 gives a knob of 20
    // and a travel of 18, so the knob's outer edge stops at 28, 2 short of the track's end at 30.
    float travel = (size.x - size.y) * 0.5f;
    toggle->transition(Selectable::Transition::None);
    toggle->background(track);
    toggle->offPosition({-travel, 0});
    toggle->onPosition({travel, 0});
    toggle->knob(k->rectTransform());
    // Comes last, when the toggle already has its knob, its track and both positions to apply the
    // off state to.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}
