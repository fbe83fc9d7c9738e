/*
 * Builds an image's geometry as one textured rectangle or as the polygons of a partial fill, and
 * sizes its rectangle from the sprite.
 */
#include "platform/ui/Image.h"

#include "platform/ui/ImageFill.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace {
// Canvas units per sprite unit: a sprite at 100 pixels per unit shows one pixel per unit.
constexpr float kReferencePixelsPerUnit = 100.0f;
}  // namespace

void Image::fillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    // A 200 by 100 sprite at 50 pixels per unit gives k = 2 and a size of 400 by 200.
    float k = sprite_->pixelsPerUnit() > 0 ? kReferencePixelsPerUnit / sprite_->pixelsPerUnit() : 1.0f;
    RectTransform* rt = rectTransform();
    // With both anchors at one point, sizeDelta is the whole size and not an offset from the
    // parent's.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta(sprite_->rect().size() * k);
}

void Image::PopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    // Done before filling, so the amount is a share of the visible sprite.
    if (sprite_ && preserveAspect_) r = ImageFill::PreserveAspect(r, sprite_->rect().size(), rt->pivot());
    Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    std::shared_ptr<Texture2D> texture = sprite_ ? sprite_->texture() : nullptr;
    if (type_ != Type::Filled) {
        mesh.AddRect(r, uv, color(), texture);
        return;
    }
    for (const auto& shape : ImageFill::Polygons(r, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_)) {
        UiPolygon poly;
        poly.texture = texture;
        for (Vector2 p : shape) poly.vertices.push_back({p, UiMesh::UvAt(r, uv, p), color()});
        mesh.polygons.push_back(std::move(poly));
    }
}
