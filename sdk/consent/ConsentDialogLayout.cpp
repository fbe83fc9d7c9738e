/*
 * Builds the parts that the consent and terms dialogs are assembled from. CreateDialog comes
 * first: it makes the canvas, the dimming mask and the box, and returns the box as the parent for
 * the rest. Texts and buttons are then added to that box or to rows inside it, and PlaceFromTop
 * hangs them from its top edge. Nothing is kept here between calls, so the caller holds whatever
 * it needs.
 */
#include "sdk/consent/ConsentDialogLayout.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"

namespace {
const Color kInk{0.078f, 0.129f, 0.239f, 1};
}  // namespace

bool ConsentDialogLayout::IsPortrait() { return Screen::width() < Screen::height(); }

RectTransform* ConsentDialogLayout::CreateDialog(const std::string& name, bool portrait, Vector2 boxSize) {
    // Box sizes and positions given by the dialogs are in units of this reference screen, not in
    // device pixels.
    Vector2 reference = portrait ? Vector2{720, 1280} : Vector2{1280, 720};
    Canvas* canvas = DefaultControls::CreateCanvas(name, reference, portrait ? 0.0f : 1.0f, kSortingOrder);
    Image* mask = DefaultControls::CreatePanel("Mask", canvas->transform(), Color{0, 0, 0, 0.55f});
    mask->gameObject()->AddComponent<PointerListener>();   // taps outside the box change nothing
    Image* box = DefaultControls::CreateImage("Box", mask->transform(), boxSize);
    UiKit::SkinPanel(box, "panel");
    return box->rectTransform();
}

Text* ConsentDialogLayout::AddText(const std::string& name, Transform* parent, const std::string& text, Vector2 size,
                                   Vector2 position, int fontSize) {
    Text* t = DefaultControls::CreateText(name, parent, text, size, fontSize);
    t->color(kInk);
    t->alignment(TextAnchor::UpperLeft);
    // A label takes no taps itself, so it cannot cover a control that lies under it.
    t->raycastTarget(false);
    t->rectTransform()->anchoredPosition(position);
    return t;
}

Button* ConsentDialogLayout::AddCornerClose(const std::string& name, Transform* box) {
    Button* b = DefaultControls::CreateButton(name, box, "", {60, 60}, 30);
    RectTransform* rt = b->GetComponent<RectTransform>();
    // Anchor and pivot both sit at the box's upper right corner, so the offset moves the button 10
    // units inwards whatever the size of the box.
    rt->anchorMin({1, 1});
    rt->anchorMax({1, 1});
    rt->pivot({1, 1});
    rt->anchoredPosition({-10, -10});
    UiKit::SkinButton(b, UiKit::Style::Stop, "icon_close");
    b->isCancel(true);   // Escape or pad B closes the dialog as the corner cross does
    return b;
}

Button* ConsentDialogLayout::AddButton(const std::string& name, Transform* parent, const std::string& label,
                                       Vector2 position) {
    Button* b = DefaultControls::CreateButton(name, parent, label, {220, 56}, 24);
    b->GetComponent<RectTransform>()->anchoredPosition(position);
    UiKit::SkinButton(b, UiKit::Style::Amber);
    return b;
}

void ConsentDialogLayout::PlaceFromTop(RectTransform* rt, float top) {
    rt->anchorMin({0.5f, 1});
    rt->anchorMax({0.5f, 1});
    rt->pivot({0.5f, 1});
    // Upwards is positive, so a distance of 28 below the top becomes y = -28. With the pivot on
    // the top edge, the element's height does not shift it.
    rt->anchoredPosition({0, -top});
}
