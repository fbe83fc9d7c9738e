/*
 * Builds textured polygons and sends them, converted to pixels and tinted, to a draw list.
 */
#include "platform/ui/UiMesh.h"

#include "platform/render/DrawList2D.h"

void UiMesh::AddRect(const Rect& r, const Rect& uv, Color c, std::shared_ptr<Texture2D> texture) {
    UiPolygon p;
    p.texture = std::move(texture);
    // Positions have y up but v runs from the top, so the bottom corners take uv.yMax().
    p.vertices = {{{r.xMin(), r.yMin()}, {uv.xMin(), uv.yMax()}, c},
                  {{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMax()}, c},
                  {{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMin()}, c},
                  {{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMin()}, c}};
    polygons.push_back(std::move(p));
}

void UiMesh::Emit(DrawList2D& list, const std::function<Vector2(Vector2)>& toPixels, Color tint) const {
    std::vector<Vertex2D> out;
    for (const UiPolygon& poly : polygons) {
        out.clear();
        for (const UiVertex& v : poly.vertices) out.push_back({toPixels(v.position), v.uv, v.color * tint});
        list.AddPolygon(out.data(), out.size(), poly.texture);
    }
}

Vector2 UiMesh::UvAt(const Rect& r, const Rect& uv, Vector2 p) {
    float tx = r.width != 0 ? (p.x - r.x) / r.width : 0.0f;
    float ty = r.height != 0 ? (p.y - r.y) / r.height : 0.0f;
    // Flips v the same way as AddRect: a point a quarter of the way up lies at 0.75 of the uv
    // height. A rectangle with no width or height uses 0 on that axis instead of dividing by zero.
    return {uv.x + tx * uv.width, uv.y + (1.0f - ty) * uv.height};
}
