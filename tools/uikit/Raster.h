#pragma once
// A small vector painter for the UI kit: shapes are signed distance functions in layout
// units (y down, origin at the top left of the sprite), painted with one pixel of
// anti-aliasing onto a premultiplied RGBA picture drawn at `scale` pixels per unit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace uk {

struct V2 {
    float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float k) { return {a.x * k, a.y * k}; }

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;   // straight alpha, 0..1
};
Rgba Hex(uint32_t rgb, float alpha = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, float alpha);

// Distance from a point to the shape's edge: negative inside.
using Sdf = std::function<float(V2)>;
// The colour at a point (gradients); a solid colour converts to one.
using Paint = std::function<Rgba(V2)>;
Paint Solid(Rgba c);
// From `top` at y0 to `bottom` at y1 (units), clamped beyond.
Paint VerticalGradient(Rgba top, Rgba bottom, float y0, float y1);

// Shapes (units).
Sdf Circle(V2 c, float r);
Sdf RoundBox(V2 c, V2 half, float radius);
Sdf Capsule(V2 a, V2 b, float r);
Sdf Polygon(std::vector<V2> points);
Sdf Ring(V2 c, float r, float width);
// The outline of a shape, `width` wide, centred on its edge.
Sdf Stroke(Sdf s, float width);
Sdf Grow(Sdf s, float by);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Move(Sdf s, V2 by);
// Turned by `degrees` (clockwise on the picture) about `c`.
Sdf Rotate(Sdf s, V2 c, float degrees);

class Picture {
public:
    // `w` × `h` units at `scale` pixels per unit.
    Picture(float w, float h, float scale);

    int widthPx() const { return wpx_; }
    int heightPx() const { return hpx_; }
    float scale() const { return scale_; }
    float width() const { return w_; }
    float height() const { return h_; }

    void Fill(const Sdf& shape, const Paint& paint);
    void Fill(const Sdf& shape, Rgba c) { Fill(shape, Solid(c)); }
    // A soft shadow: the shape moved by `offset`, its edge blurred over `softness` units.
    void Shadow(const Sdf& shape, V2 offset, float softness, Rgba c);
    // Text centred on `centre`, `size` units high (cap height about 0.72 of it), with an
    // optional outline of `outline` units.
    void Text(const std::string& text, V2 centre, float size, Rgba fill, float outline = 0,
              Rgba outlineColour = {});

    // Straight-alpha RGBA8, row 0 at the top.
    std::vector<uint8_t> Rgba8() const;

private:
    void Cover(int x, int y, float coverage, Rgba c);
    float w_, h_, scale_;
    int wpx_, hpx_;
    std::vector<float> px_;   // premultiplied
};

// Angles in degrees, by plain arithmetic and square roots only: the C library's routines
// may round differently from one CPU to another, and the kit must come out the same bytes
// on every machine.
float SinDeg(float degrees);
float CosDeg(float degrees);
// The angle of (x, y) from +x, counter-clockwise, in degrees in (−180, 180].
float Atan2Deg(float y, float x);

// The font the kit's numbers and words are drawn in (set once by the generator).
void SetFontFile(const std::string& path);
bool FontLoaded();

}  // namespace uk
