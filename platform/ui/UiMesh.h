#pragma once
// The geometry a graphic produces, in its RectTransform's local space (y up), before the
// canvas places it on the screen.
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

class DrawList2D;
class Texture2D;

struct UiVertex {
    Vector2 position;
    Vector2 uv;   // v from the top of the texture
    Color color;
};

// A polygon drawn as a fan around its first vertex (so star-shaped around it is enough).
struct UiPolygon {
    std::vector<UiVertex> vertices;
    std::shared_ptr<Texture2D> texture;   // null: plain colour
};

struct UiMesh {
    std::vector<UiPolygon> polygons;

    void Clear() { polygons.clear(); }
    // A rectangle (y up) showing the texture region `uv` (v from the top).
    void AddRect(const Rect& r, const Rect& uv, Color c, std::shared_ptr<Texture2D> texture = nullptr);
    // Appends to `list`, mapping local positions to window pixels and tinting every vertex.
    void Emit(DrawList2D& list, const std::function<Vector2(Vector2)>& toPixels, Color tint) const;

    // The texture coordinate of a point of `r` when the whole of `r` shows `uv`.
    static Vector2 UvAt(const Rect& r, const Rect& uv, Vector2 p);
};
