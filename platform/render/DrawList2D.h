#pragma once
// Screen-space 2D geometry for the UI and the immediate-mode GUI: window pixels with the
// origin at the top left, y down. Producers fill it each frame; the renderer draws it
// over the 3D scene in order (headless runs keep it for inspection).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

class Texture2D;

struct Vertex2D {
    Vector2 position;   // pixels, top-left origin
    Vector2 uv;         // 0..1, v from the top of the texture
    Color color;
};

struct DrawCommand2D {
    std::shared_ptr<Texture2D> texture;   // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect clip;                            // pixels; width <= 0 means no clipping
};

class DrawList2D {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // A rectangle in pixels with the texture region `uv`.
    void AddQuad(const Rect& r, const Rect& uv, Color c, std::shared_ptr<Texture2D> texture = nullptr,
                 const Rect& clip = {}) {
        Vertex2D v[4] = {{{r.x, r.y}, {uv.x, uv.y}, c},
                         {{r.xMax(), r.y}, {uv.xMax(), uv.y}, c},
                         {{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, c},
                         {{r.x, r.yMax()}, {uv.x, uv.yMax()}, c}};
        AddPolygon(v, 4, std::move(texture), clip);
    }
    // A convex polygon as a triangle fan (radial fills, rotated quads).
    void AddPolygon(const Vertex2D* v, size_t count, std::shared_ptr<Texture2D> texture = nullptr,
                    const Rect& clip = {}) {
        if (count < 3) return;
        uint32_t base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), v, v + count);
        Begin(std::move(texture), clip);
        for (uint32_t i = 1; i + 1 < count; ++i) {
            indices.push_back(base);
            indices.push_back(base + i);
            indices.push_back(base + i + 1);
        }
        commands.back().indexCount += static_cast<uint32_t>((count - 2) * 3);
    }

    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand2D> commands;

private:
    void Begin(std::shared_ptr<Texture2D> texture, const Rect& clip) {
        if (!commands.empty() && commands.back().texture == texture && commands.back().clip == clip) return;
        commands.push_back({std::move(texture), static_cast<uint32_t>(indices.size()), 0, clip});
    }
};

// The 2D layers of a frame, drawn in ascending order after the 3D scene. The UI's canvases
// and the immediate-mode GUI register here; each producer appends to the frame's list.
class Layers2D {
public:
    using Producer = std::function<void(DrawList2D&)>;
    static int Add(int order, Producer producer);
    static void Remove(int id);
    // Builds this frame's list from every producer (the renderer calls it; tests may too).
    static DrawList2D& Build();
    static DrawList2D& last();
};
