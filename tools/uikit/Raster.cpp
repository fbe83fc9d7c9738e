/*
 * Draws antialiased pictures from shapes and paints. A shape is a function giving the signed
 * distance from a point to its edge, negative inside, and a paint gives the colour at a point.
 * Picture samples both at pixel centres and blends each call over the earlier ones, so the order
 * of calls is the order of layers. Text takes its glyphs from one shared font, which SetFontFile
 * must load first, and Rgba8 turns the result into bytes.
 */
#include "tools/uikit/Raster.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace uk {
namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Length(V2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }

// `info` keeps a pointer into `bytes`, so the two must live together and `bytes` must not change
// without a new stbtt_InitFont.
struct FontFile {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    bool ok = false;
};
FontFile& TheFont() {
    static FontFile f;
    return f;
}
}  // namespace

float SinDeg(float degrees) {
    // Reduced to [−180, 180], then the Taylor series to x^19 (error far below a float's).
    double d = static_cast<double>(degrees);
    // The cast drops whole turns towards zero, leaving less than one turn of either sign. 450
    // becomes 90; 270 stays, and the next lines make it −90.
    d -= 360.0 * static_cast<double>(static_cast<long long>(d / 360.0));
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    if (d > 90.0) d = 180.0 - d;     // sin(180 − x) = sin x
    if (d < -90.0) d = -180.0 - d;
    const double x = d * 3.14159265358979323846 / 180.0, x2 = x * x;
    double term = x, sum = x;
    for (int n = 1; n < 10; ++n) {
        // Each term comes from the one before: n = 1 multiplies by −x² / 6, and n = 9 reaches
        // x^19.
        term *= -x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return static_cast<float>(sum);
}

float CosDeg(float degrees) { return SinDeg(degrees + 90.0f); }

float Atan2Deg(float y, float x) {
    // Without this the ratio below would be 0 / 0.
    if (x == 0 && y == 0) return 0;
    // atan of t in [0, 1] by halving the angle twice (atan t = 2 atan(t / (1 + √(1 + t²))))
    // and the series of the small remainder.
    const double ax = std::abs(static_cast<double>(x)), ay = std::abs(static_cast<double>(y));
    // The smaller over the larger keeps t within 0 … 1, where the halving and the series work
    // well.
    double t = std::min(ax, ay) / std::max(ax, ay);
    for (int i = 0; i < 2; ++i) t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    double term = t, sum = t;
    for (int n = 1; n < 12; ++n) {
        term *= -t2;
        sum += term / static_cast<double>(2 * n + 1);
    }
    // The factor 4 undoes the two halvings. For t = 1 they give about 0.199, whose arctangent is
    // 11.25°, and four times that is 45°.
    double a = 4.0 * sum * 180.0 / 3.14159265358979323846;
    // Unfolds the first eighth of the circle to the full one. For y = 2, x = −1 the ratio 0.5
    // gives 26.57°, then 63.43° because y is the longer side, then 116.57° because x is negative.
    if (ay > ax) a = 90.0 - a;
    if (x < 0) a = 180.0 - a;
    return static_cast<float>(y < 0 ? -a : a);
}

Rgba Hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}
// Blends the alpha along with the colour. t is not clamped, so values outside 0 … 1 run past the
// two ends.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Replaces the alpha rather than scaling it; a caller that wants to fade a translucent colour
// multiplies by its alpha itself.
Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Paint Solid(Rgba c) {
    return [c](V2) { return c; };
}
// Above y0 and below y1 the end colours continue flat. The two heights must differ, as their
// difference is divided by.
Paint VerticalGradient(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](V2 p) { return Mix(top, bottom, Clamp01((p.y - y0) / (y1 - y0))); };
}

Sdf Circle(V2 c, float r) {
    return [=](V2 p) { return Length(p - c) - r; };
}
Sdf RoundBox(V2 c, V2 half, float radius) {
    return [=](V2 p) {
        // `half` includes the rounded corners, so the radius should not exceed its smaller side. q
        // is measured from the corner of an inner box, shrunk by the radius: on the right edge q.x
        // equals the radius and the distance comes out as 0.
        const V2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
        const V2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}
Sdf Capsule(V2 a, V2 b, float r) {
    return [=](V2 p) {
        const V2 pa = p - a, ba = b - a;
        // Finds the nearest place on the segment, 0 at `a` and 1 at `b`. The tiny floor avoids
        // dividing by zero when the ends coincide, and the capsule is then a circle.
        const float h = Clamp01(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f));
        return Length(pa - ba * h) - r;
    };
}
// Needs at least one point, and neighbouring points must differ, since each edge's squared length
// is a divisor. The outline closes itself: j starts at the last point.
Sdf Polygon(std::vector<V2> v) {
    return [v = std::move(v)](V2 p) {
        float d = Dot(p - v[0], p - v[0]);
        float s = 1.0f;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const V2 e = v[j] - v[i], w = p - v[i];
            const V2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
            d = std::min(d, Dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            // The sign flips for each edge that a horizontal line from `p` crosses, so an odd
            // count means inside. That works for hollow outlines and for points in either order.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}
// `r` is the middle of the band: radius 50 and width 13 cover 43.5 … 56.5.
Sdf Ring(V2 c, float r, float width) {
    return [=](V2 p) { return std::abs(Length(p - c) - r) - width * 0.5f; };
}
// The line lies half on each side of the shape's edge, so it widens the shape by half of `width`.
Sdf Stroke(Sdf s, float width) {
    return [s = std::move(s), width](V2 p) { return std::abs(s(p)) - width * 0.5f; };
}
Sdf Grow(Sdf s, float by) {
    return [s = std::move(s), by](V2 p) { return s(p) - by; };
}
Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::min(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::max(a(p), -b(p)); };
}
// Outside a corner where the two shapes meet, the larger distance is less than the true one.
// Growing an intersection therefore keeps such corners sharp instead of rounding them.
Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](V2 p) { return std::max(a(p), b(p)); };
}
Sdf Move(Sdf s, V2 by) {
    return [s = std::move(s), by](V2 p) { return s(p - by); };
}
Sdf Rotate(Sdf s, V2 c, float degrees) {
    // The point is turned back instead of the shape being turned forward, with the sine and cosine
    // worked out once. As y points down, positive degrees turn the shape clockwise on the screen,
    // the opposite of Gauges' At.
    const float cs = CosDeg(-degrees), sn = SinDeg(-degrees);
    return [s = std::move(s), c, cs, sn](V2 p) {
        const V2 d = p - c;
        return s({c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs});
    };
}

Picture::Picture(float w, float h, float scale)
    : w_(w), h_(h), scale_(scale),
      wpx_(static_cast<int>(std::lround(w * scale))), hpx_(static_cast<int>(std::lround(h * scale))),
      px_(static_cast<size_t>(wpx_) * static_cast<size_t>(hpx_) * 4, 0.0f) {}

// Colours are stored already multiplied by their alpha, which makes layering a simple sum. White
// at 0.5 on an empty pixel leaves 0.5 in all four channels, and a second such layer makes 0.75. x
// and y are not checked, so callers must keep them inside the picture.
void Picture::Cover(int x, int y, float coverage, Rgba c) {
    const float a = c.a * coverage;
    if (a <= 0) return;
    float* p = &px_[(static_cast<size_t>(y) * static_cast<size_t>(wpx_) + static_cast<size_t>(x)) * 4];
    const float keep = 1.0f - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void Picture::Fill(const Sdf& shape, const Paint& paint) {
    const float pxUnit = 1.0f / scale_;
    for (int y = 0; y < hpx_; ++y)
        for (int x = 0; x < wpx_; ++x) {
            const V2 p{(static_cast<float>(x) + 0.5f) * pxUnit, (static_cast<float>(y) + 0.5f) * pxUnit};
            // The edge fades over one pixel: a centre right on the outline is half covered, and
            // one half a pixel inside is fully covered. The scale turns units into pixels.
            const float coverage = Clamp01(0.5f - shape(p) * scale_);
            if (coverage > 0) Cover(x, y, coverage, paint(p));
        }
}

void Picture::Shadow(const Sdf& shape, V2 offset, float softness, Rgba c) {
    const float pxUnit = 1.0f / scale_;
    for (int y = 0; y < hpx_; ++y)
        for (int x = 0; x < wpx_; ++x) {
            const V2 p{(static_cast<float>(x) + 0.5f) * pxUnit, (static_cast<float>(y) + 0.5f) * pxUnit};
            // The fade is `softness` units wide, centred on the shifted outline, and smoothed at
            // both ends. With softness 4, a point 1 unit outside gets t = 0.25 and about 0.16 of
            // the colour. Softness must be above zero.
            const float t = Clamp01(0.5f - shape(p - offset) / softness);
            Cover(x, y, t * t * (3 - 2 * t), c);
        }
}

void Picture::Text(const std::string& text, V2 centre, float size, Rgba fill, float outline, Rgba outlineColour) {
    FontFile& font = TheFont();
    if (!font.ok || text.empty()) return;
    const float fontScale = stbtt_ScaleForPixelHeight(&font.info, size * scale_);
    // The glyphs' coverage (stb's rasteriser: arithmetic and square roots only), laid on
    // the baseline side by side.
    struct Glyph {
        unsigned char* bitmap;
        int w, h, x, y;   // pixels; x, y from the pen's start on the baseline
    };
    std::vector<Glyph> glyphs;
    float pen = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    for (size_t i = 0; i < text.size(); ++i) {
        // Each byte counts as one character, so the text should be plain ASCII; multi-byte UTF-8
        // is not decoded.
        const int cp = static_cast<unsigned char>(text[i]);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, cp, &advance, &bearing);
        Glyph g{};
        g.bitmap = stbtt_GetCodepointBitmap(&font.info, fontScale, fontScale, cp, &g.w, &g.h, &g.x, &g.y);
        // Only the glyph's place is rounded. The pen keeps its fraction, so rounding errors do not
        // add up along the text.
        g.x += static_cast<int>(std::lround(pen));
        if (g.bitmap && g.w > 0 && g.h > 0) {
            glyphs.push_back(g);
            minX = std::min(minX, g.x);
            minY = std::min(minY, g.y);
            maxX = std::max(maxX, g.x + g.w);
            maxY = std::max(maxY, g.y + g.h);
        } else if (g.bitmap) {
            // A glyph without ink, such as a space, is dropped here but still moves the pen below.
            stbtt_FreeBitmap(g.bitmap, nullptr);
        }
        pen += static_cast<float>(advance) * fontScale;
        if (i + 1 < text.size())
            pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&font.info, cp, text[i + 1])) * fontScale;
    }
    // With no ink the box still holds its inverted starting values and could not be centred.
    if (glyphs.empty()) return;
    // The ink's box, centred on `centre`.
    const int ox = static_cast<int>(std::lround(centre.x * scale_ - static_cast<float>(minX + maxX) * 0.5f));
    const int oy = static_cast<int>(std::lround(centre.y * scale_ - static_cast<float>(minY + maxY) * 0.5f));
    // The glyphs are gathered into one mask, keeping the larger coverage where they overlap.
    // Blending them one by one would darken translucent text at the overlaps.
    std::vector<float> ink(static_cast<size_t>(wpx_) * static_cast<size_t>(hpx_), 0.0f);
    for (const Glyph& g : glyphs) {
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                const int tx = ox + g.x + x, ty = oy + g.y + y;
                if (tx < 0 || ty < 0 || tx >= wpx_ || ty >= hpx_) continue;
                float& v = ink[static_cast<size_t>(ty) * static_cast<size_t>(wpx_) + static_cast<size_t>(tx)];
                v = std::max(v, static_cast<float>(g.bitmap[y * g.w + x]) / 255.0f);
            }
        stbtt_FreeBitmap(g.bitmap, nullptr);
    }
    if (outline > 0) {
        // The ink grown by `outline`: every inked pixel spreads over a disc, its edge soft.
        const float radius = outline * scale_;
        // How far a pixel can spread, in whole pixels. Outline 7 at scale 2 gives radius 14 and
        // reach 15, so the cost grows with the square of the outline.
        const int reach = static_cast<int>(std::ceil(radius + 0.5f));
        std::vector<float> grown(ink.size(), 0.0f);
        for (int y = 0; y < hpx_; ++y)
            for (int x = 0; x < wpx_; ++x) {
                const float v = ink[static_cast<size_t>(y) * static_cast<size_t>(wpx_) + static_cast<size_t>(x)];
                if (v <= 0) continue;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int tx = x + dx, ty = y + dy;
                        if (tx < 0 || ty < 0 || tx >= wpx_ || ty >= hpx_) continue;
                        const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                        // Full up to half a pixel inside the radius, half on it and nothing half a
                        // pixel beyond: for radius 14 that is 13.5, 14 and 14.5.
                        const float edge = Clamp01(radius + 0.5f - d);
                        float& g = grown[static_cast<size_t>(ty) * static_cast<size_t>(wpx_) + static_cast<size_t>(tx)];
                        g = std::max(g, v * edge);
                    }
            }
        // The grown shape also covers the letters themselves, so it must go down before the fill.
        // A translucent fill lets the outline's colour show through.
        for (int y = 0; y < hpx_; ++y)
            for (int x = 0; x < wpx_; ++x)
                Cover(x, y, grown[static_cast<size_t>(y) * static_cast<size_t>(wpx_) + static_cast<size_t>(x)], outlineColour);
    }
    for (int y = 0; y < hpx_; ++y)
        for (int x = 0; x < wpx_; ++x)
            Cover(x, y, ink[static_cast<size_t>(y) * static_cast<size_t>(wpx_) + static_cast<size_t>(x)], fill);
}

std::vector<uint8_t> Picture::Rgba8() const {
    std::vector<uint8_t> out(px_.size());
    for (size_t i = 0; i < px_.size(); i += 4) {
        const float a = px_[i + 3];
        for (size_t k = 0; k < 3; ++k) {
            // Divides the alpha back out to get straight colour. Pixels with no alpha become
            // black, avoiding 0 / 0.
            const float straight = a > 0 ? px_[i + k] / a : 0.0f;
            out[i + k] = static_cast<uint8_t>(std::lround(Clamp01(straight) * 255.0f));
        }
        out[i + 3] = static_cast<uint8_t>(std::lround(Clamp01(a) * 255.0f));
    }
    return out;
}

// Replaces any font set before. A missing or empty file leaves no bytes, and the check on them
// comes first so that stb never reads an empty buffer; FontLoaded then answers false. From a font
// collection the first font is taken.
void SetFontFile(const std::string& path) {
    FontFile& f = TheFont();
    std::ifstream in(path, std::ios::binary);
    f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f.ok = !f.bytes.empty() && stbtt_InitFont(&f.info, f.bytes.data(), stbtt_GetFontOffsetForIndex(f.bytes.data(), 0));
}
bool FontLoaded() { return TheFont().ok; }

}  // namespace uk
