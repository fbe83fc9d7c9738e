#pragma once
// A small deterministic painter for the generated pictures: shapes are drawn with hard
// edges on a supersampled canvas and averaged down when the picture is taken, which
// gives smooth edges without any maths routine whose result could differ by CPU (only
// + − × ÷, floor and square roots).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Color.h"

class Painter {
public:
    // A transparent picture of `width` × `height` pixels, drawn at `supersample`² samples
    // a pixel.
    // Coordinates are in picture pixels, x to the right and y down.
    Painter(int width, int height, int supersample = 3);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills every sample whose centre satisfies `inside`, within the box [x0, x1) × [y0, y1).
    void Shape(float x0, float y0, float x1, float y1, Color c, const std::function<bool(float x, float y)>& inside);
    // Paints each sample of the box with `shade(x, y)` (its alpha blends over what is there).
    void Shade(float x0, float y0, float x1, float y1, const std::function<Color(float x, float y)>& shade);

    void Rect(float x0, float y0, float x1, float y1, Color c);
    void Ellipse(float cx, float cy, float rx, float ry, Color c);
    void RoundRect(float x0, float y0, float x1, float y1, float radius, Color c);
    // A polygon by its corners in order (even-odd rule).
    void Polygon(const std::vector<float>& xy, Color c);
    // A soft disc: alpha falls from c.a at the centre to 0 at `radius`.
    void Glow(float cx, float cy, float radius, Color c);

    // The picture, averaged down, as RGBA8 rows from the top.
    std::vector<uint8_t> Pixels() const;

private:
    void Blend(size_t index, Color c);

    int width_, height_, ss_;
    std::vector<Color> samples_;   // (width × ss) × (height × ss), rows from the top
};

// Plain colour helpers for the generators.
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float a);
// Deterministic pseudo-random numbers for scenery layouts (a fixed seed per picture).
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    // Uniform in [0, 1).
    float Next();
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t state_;
};
