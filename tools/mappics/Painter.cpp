/*
 * Paints shapes onto a canvas finer than the picture and averages it down to RGBA bytes. The flat
 * shapes go through Shape, which turns an inside test into a colour, and then through Shade, which
 * walks the samples of a box and passes each visible colour to Blend; Glow calls Shade directly.
 * Shapes blend over what is already on the canvas, so the order of calls decides what covers what.
 * Pixels leaves the samples unchanged, so a picture can be taken and painted on further.
 */
#include "tools/mappics/Painter.h"

#include <algorithm>
#include <cmath>

Painter::Painter(int width, int height, int supersample)
    : width_(width), height_(height), ss_(supersample),
      samples_(static_cast<size_t>(width) * supersample * static_cast<size_t>(height) * supersample, Color::clear()) {}

// Half-transparent white over a clear sample stores 0.5 in all four channels: the colour is
// already scaled by its alpha.
void Painter::Blend(size_t index, Color c) {
    // Samples hold premultiplied colour, so transparent pictures average down cleanly.
    Color& d = samples_[index];
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
}

// The box is in picture pixels and is cut to the canvas, so shapes may overhang the edges. The end
// index is rounded up by one, so a sample just past x1 or y1 can be visited: with 3 samples a
// pixel and x1 = 1, the sample centred at 1.17 is too. Callbacks therefore need their own edge
// test where the edge matters, as Rect has.
void Painter::Shade(float x0, float y0, float x1, float y1, const std::function<Color(float, float)>& shade) {
    const int sw = width_ * ss_, sh = height_ * ss_;
    const float s = static_cast<float>(ss_);
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0 * s)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0 * s)));
    const int ix1 = std::min(sw, static_cast<int>(std::floor(x1 * s)) + 1);
    const int iy1 = std::min(sh, static_cast<int>(std::floor(y1 * s)) + 1);
    for (int iy = iy0; iy < iy1; ++iy) {
        const float y = (static_cast<float>(iy) + 0.5f) / s;
        for (int ix = ix0; ix < ix1; ++ix) {
            const float x = (static_cast<float>(ix) + 0.5f) / s;
            const Color c = shade(x, y);
            if (c.a > 0) Blend(static_cast<size_t>(iy) * static_cast<size_t>(sw) + static_cast<size_t>(ix), c);
        }
    }
}

void Painter::Shape(float x0, float y0, float x1, float y1, Color c, const std::function<bool(float, float)>& inside) {
    Shade(x0, y0, x1, y1, [&](float x, float y) { return inside(x, y) ? c : Color::clear(); });
}

void Painter::Rect(float x0, float y0, float x1, float y1, Color c) {
    Shape(x0, y0, x1, y1, c, [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

void Painter::RoundRect(float x0, float y0, float x1, float y1, float radius, Color c) {
    Shape(x0, y0, x1, y1, c, [=](float x, float y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
        // The nearest point of the inner box is the sample itself except in the corners, where it
        // is the centre of the corner's circle. The radius may be at most half the shorter side,
        // because std::clamp needs its bounds in order.
        const float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
        const float dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= radius * radius;
    });
}

void Painter::Polygon(const std::vector<float>& xy, Color c) {
    if (xy.size() < 6) return;
    float x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        x0 = std::min(x0, xy[i]);
        x1 = std::max(x1, xy[i]);
        y0 = std::min(y0, xy[i + 1]);
        y1 = std::max(y1, xy[i + 1]);
    }
    const size_t n = xy.size() / 2;
    Shape(x0, y0, x1, y1, c, [&](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            // Counts the edges crossed to the right of the sample. The first test holds only when
            // the edge's ends lie on different sides of y, so yj - yi is never zero in the
            // division.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    });
}

void Painter::Glow(float cx, float cy, float radius, Color c) {
    Shade(cx - radius, cy - radius, cx + radius, cy + radius, [=](float x, float y) {
        const float d2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (radius * radius);
        if (d2 >= 1) return Color::clear();
        // Half way out d2 is 0.25, so 0.5625 of the alpha is left.
        const float k = (1 - d2) * (1 - d2);
        return WithAlpha(c, c.a * k);
    });
}

std::vector<uint8_t> Painter::Pixels() const {
    std::vector<uint8_t> out(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    const int sw = width_ * ss_;
    const float n = static_cast<float>(ss_ * ss_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss_; ++sy)
                for (int sx = 0; sx < ss_; ++sx) {
                    const Color& c = samples_[static_cast<size_t>(y * ss_ + sy) * static_cast<size_t>(sw) +
                                              static_cast<size_t>(x * ss_ + sx)];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += c.a;
                }
            auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
            // Dividing by the summed alpha undoes the premultiplying: 3 opaque red samples of 9
            // give full red with alpha 85. An empty pixel divides by 1 instead of 0.
            const float cover = a > 0 ? a : 1;
            uint8_t* p = &out[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
            p[0] = byte(r / cover);
            p[1] = byte(g / cover);
            p[2] = byte(b / cover);
            p[3] = byte(a / n);
        }
    return out;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

float Lcg::Next() {
    // The state wraps at 32 bits. Its top 24 bits fit a float exactly, so the result stays below
    // 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}
