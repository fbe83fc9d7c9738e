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

// Nine rectangles: the corners at the sprite's own size (shrunk together when the image is
// smaller than its two borders), the edges stretched one way, the middle both ways.
void Image::AddSliced(UiMesh& mesh, const Rect& r, const Sprite& sprite) const {
    const float k = sprite.pixelsPerUnit() > 0 ? kReferencePixelsPerUnit / sprite.pixelsPerUnit() : 1.0f;
    const Rect b = sprite.border();   // left, bottom, right, top in pixels
    float left = b.x * k, bottom = b.y * k, right = b.width * k, top = b.height * k;
    if (left + right > r.width && left + right > 0) {
        const float s = r.width / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float s = r.height / (bottom + top);
        bottom *= s;
        top *= s;
    }
    const Rect px = sprite.rect();
    const float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
    // Columns and rows in local space (y up) and in texture space (v from the top).
    const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};
    const float us[4] = {px.x / tw, (px.x + b.x) / tw, (px.xMax() - b.width) / tw, px.xMax() / tw};
    const float vs[4] = {px.yMax() / th, (px.yMax() - b.y) / th, (px.y + b.height) / th, px.y / th};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            const Rect cellUv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            mesh.AddRect(cell, cellUv, color(), sprite.texture());
        }
}

void Image::PopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    const std::shared_ptr<Sprite>& sprite = overrideSprite();
    if (sprite && preserveAspect_) r = ImageFill::PreserveAspect(r, sprite->rect().size(), rt->pivot());
    Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
    std::shared_ptr<Texture2D> texture = sprite ? sprite->texture() : nullptr;
    if (type_ == Type::Sliced && sprite) {
        AddSliced(mesh, r, *sprite);
        return;
    }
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
