#pragma once
// What a window test of a screen drawn in the UI kit looks for in its widget tree.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace KitLook {
// Images shown under `t` that draw a plain rectangle of a light colour: what the kit
// replaced. Dark shades and dims over the whole screen are meant; text is not an image.
inline void PlainRects(Transform* t, std::vector<std::string>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    if (const Image* img = go->GetComponent<Image>(); img && img->enabled() && !img->overrideSprite()) {
        const Color c = img->color();
        const Rect r = img->rectTransform()->rect();
        if (c.a > 0.3f && c.r + c.g + c.b > 1.5f && r.width > 8 && r.height > 8) out.push_back(go->name);
    }
    for (int i = 0; i < t->childCount(); ++i) PlainRects(t->GetChild(i), out);
}

// The buttons shown under `t`.
inline void Buttons(Transform* t, std::vector<Button*>& out) {
    if (!t->gameObject()->activeSelf()) return;
    if (auto* b = t->GetComponent<Button>()) out.push_back(b);
    for (int i = 0; i < t->childCount(); ++i) Buttons(t->GetChild(i), out);
}
}  // namespace KitLook
