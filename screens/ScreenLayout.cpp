/*
 * Creates widgets from an anchor, an offset and a size. Each Add method has its object made by
 * DefaultControls and then pinned by Place, either directly or through a simpler Add method; the
 * kit versions put a skin or sprite on top of that plain widget. No state is kept between calls,
 * and the returned pointer is there for the caller's further changes.
 */
#include "screens/ScreenLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The reference resolution is not a parameter, so offsets and sizes mean the same on every canvas
// made here.
Canvas* ScreenLayout::CreateCanvas(const std::string& name, int sortingOrder, float matchWidthOrHeight) {
    return DefaultControls::CreateCanvas(name, kReferenceResolution, matchWidthOrHeight, sortingOrder);
}

RectTransform* ScreenLayout::CreateGroup(const std::string& name, Transform* parent) {
    RectTransform* rt = DefaultControls::CreateObject(name, parent);
    DefaultControls::Stretch(rt);
    return rt;
}

// With both anchors on one point, sizeDelta is the widget's full size whatever the parent
// measures. The pivot on that same point makes the offset a distance between matching edges:
// Bottom with {0, 20} leaves 20 units under the widget, while Top needs a negative y to move
// inside its parent.
RectTransform* ScreenLayout::Place(RectTransform* rt, Vector2 anchor, Vector2 offset, Vector2 size) {
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->pivot(anchor);
    rt->sizeDelta(size);
    rt->anchoredPosition(offset);
    return rt;
}

Image* ScreenLayout::AddImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                              Vector2 size, Color color) {
    Image* img = DefaultControls::CreateImage(name, parent, size, color);
    Place(img->rectTransform(), anchor, offset, size);
    return img;
}

Image* ScreenLayout::AddFilledImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                                    Vector2 size, Image::FillMethod method, int fillOrigin, Color color) {
    Image* img = AddImage(name, parent, anchor, offset, size, color);
    // The fill amount only has an effect on an image of the Filled type. The origin is a number
    // whose meaning depends on the fill method, so the two have to be chosen together.
    img->type(Image::Type::Filled);
    img->fillMethod(method);
    img->fillOrigin(fillOrigin);
    return img;
}

Text* ScreenLayout::AddText(const std::string& name, Transform* parent, const std::string& text, Vector2 anchor,
                            Vector2 offset, Vector2 size, int fontSize, TextAnchor alignment, Color color) {
    Text* t = DefaultControls::CreateText(name, parent, text, size, fontSize);
    Place(t->rectTransform(), anchor, offset, size);
    t->alignment(alignment);
    t->color(color);
    t->raycastTarget(false);
    return t;
}

Button* ScreenLayout::AddButton(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor,
                                Vector2 offset, Vector2 size, int fontSize) {
    Button* b = DefaultControls::CreateButton(name, parent, label, size, fontSize);
    Place(b->GetComponent<RectTransform>(), anchor, offset, size);
    return b;
}

Button* ScreenLayout::AddKitButton(const std::string& name, Transform* parent, const std::string& label,
                                   Vector2 anchor, Vector2 offset, Vector2 size, UiKit::Style style,
                                   const std::string& icon, int fontSize) {
    Button* b = AddButton(name, parent, label, anchor, offset, size, fontSize);
    // The skin goes over a finished plain button, so the name, label child and placement follow
    // the same rules as AddButton.
    UiKit::SkinButton(b, style, icon);
    return b;
}

Image* ScreenLayout::AddPanel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                              const std::string& sprite) {
    // The colour stays at its white default, so no tint is laid over the panel's picture. Unlike
    // AddSprite, this method leaves the raycast setting alone.
    Image* img = AddImage(name, parent, anchor, offset, size);
    UiKit::SkinPanel(img, sprite);
    return img;
}

Image* ScreenLayout::AddSprite(const std::string& name, Transform* parent, const std::string& sprite, Vector2 anchor,
                               Vector2 offset, Vector2 size) {
    Image* img = AddImage(name, parent, anchor, offset, size);
    img->sprite(UiKit::Get(sprite));
    // Kit sprites are decoration: with the raycast off, a dial or effect laid over a button does
    // not take its clicks.
    img->raycastTarget(false);
    return img;
}
