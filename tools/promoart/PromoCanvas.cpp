/*
 * Works on finished 8-bit pictures rather than on the Painter's samples. DrawTitle renders the
 * text into a coverage mask, grows that mask for the outline, and blends shadow, outline and fill
 * from the two masks. FrameIcon builds a new picture from coverage values of rounded squares. Both
 * lay their layers down through BlendPixel, bottom layer first, and the encoders collect the bytes
 * that the stb writers hand to their callbacks.
 */
#include "tools/promoart/PromoCanvas.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The file is read at the first call and kept for the rest of the run, which matters because
// stb_truetype's font info points into these bytes instead of copying them. A missing font throws,
// and a later call then tries again.
const std::vector<uint8_t>& FontBytes() {
    static const std::vector<uint8_t> bytes = [] {
        std::ifstream in(kFontPath, std::ios::binary);
        if (!in) throw std::runtime_error(std::string("promoart: no font at ") + kFontPath);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// Coverage 0..1 per pixel of the picture.
using Mask = std::vector<float>;

Mask TextMask(int w, int h, const std::string& text, float centreX, float baselineY, float maxWidth,
              const TitleStyle& style) {
    stbtt_fontinfo font;
    const auto& bytes = FontBytes();
    if (!stbtt_InitFont(&font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        throw std::runtime_error("promoart: not a font");
    float scale = stbtt_ScaleForMappingEmToPixels(&font, style.pixelSize);
    // Width of the whole text at scale s: the advances plus the kerning between neighbours. The
    // drawing loop below moves its pen by the same sums, so the text ends up centred. Each char is
    // passed as one code point, so the text has to be ASCII.
    auto widthAt = [&](float s) {
        float pen = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            int advance = 0, lsb = 0;
            stbtt_GetCodepointHMetrics(&font, text[i], &advance, &lsb);
            pen += static_cast<float>(advance) * s;
            if (i + 1 < text.size()) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&font, text[i], text[i + 1])) * s;
        }
        return pen;
    };
    float squeeze = 1;
    // Only the horizontal scale shrinks, so a long title keeps its height: a width of 1200 in
    // 921.6 gives 0.768.
    if (float tw = widthAt(scale); tw > maxWidth) squeeze = maxWidth / tw;
    Mask mask(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f);
    float pen = centreX - widthAt(scale) * squeeze / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        int gw = 0, gh = 0, ox = 0, oy = 0;
        // The glyph is rendered with the pen's fraction and then placed at its whole part: a pen
        // at 100.25 draws from pixel 100 with a shift of 0.25, which keeps the letter spacing
        // even.
        const float shift = pen - std::floor(pen);
        unsigned char* bitmap = stbtt_GetCodepointBitmapSubpixel(&font, scale * squeeze, scale, shift, 0, text[i], &gw,
                                                                 &gh, &ox, &oy);
        // The offsets run from the pen and the baseline to the bitmap's top left corner, so oy is
        // usually negative. A space has an empty bitmap: the loops do nothing, but its advance
        // still moves the pen.
        const int x0 = static_cast<int>(std::floor(pen)) + ox;
        const int y0 = static_cast<int>(std::floor(baselineY)) + oy;
        for (int y = 0; y < gh; ++y) {
            // Slanted letters lean right as they rise.
            const float lean = style.slant * (baselineY - static_cast<float>(y0 + y));
            for (int x = 0; x < gw; ++x) {
                const float cov = bitmap[y * gw + x] / 255.0f;
                if (cov <= 0) continue;
                const float fx = static_cast<float>(x0 + x) + lean;
                // Leaning puts a pixel between two columns, and its coverage is split between
                // them: fx = 10.25 gives 0.75 to column 10 and 0.25 to column 11. Floor rather
                // than a cast keeps the fraction in 0..1 left of the picture as well.
                const int ix = static_cast<int>(std::floor(fx));
                const float frac = fx - static_cast<float>(ix);
                const int py = y0 + y;
                if (py < 0 || py >= h) continue;
                for (int k = 0; k < 2; ++k) {
                    const int px = ix + k;
                    if (px < 0 || px >= w) continue;
                    float& m = mask[static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)];
                    // Added rather than overwritten, since neighbouring pixels and touching
                    // letters share columns; the cap keeps the sum a coverage.
                    m = std::min(1.0f, m + cov * (k == 0 ? 1 - frac : frac));
                }
            }
        }
        stbtt_FreeBitmap(bitmap, nullptr);
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&font, text[i], &advance, &lsb);
        pen += static_cast<float>(advance) * scale * squeeze;
        if (i + 1 < text.size())
            pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&font, text[i], text[i + 1])) * scale * squeeze;
    }
    return mask;
}

// The mask grown by `radius` pixels (the largest coverage within a disc).
Mask Grow(const Mask& m, int w, int h, float radius) {
    // The result goes to a second mask, because growing in place would let new coverage spread
    // again from pixel to pixel.
    Mask out(m.size(), 0.0f);
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 0;
            // A row of the disc that reached full coverage ends the search, as nothing can exceed
            // 1.
            for (int dy = -r; dy <= r && best < 1; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    // Distances are between pixel centres: with radius 5.95 the reach r is 6, but
                    // (6, 0) is left out as 36 > 35.4, while (5, 3) counts with 34.
                    if (static_cast<float>(dx * dx + dy * dy) > radius * radius) continue;
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    best = std::max(best, m[static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)]);
                }
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = best;
        }
    return out;
}

// Blends a colour over a pixel whose colour is not premultiplied, unlike the Painter's samples.
// That is why the old colour is weighted by its own alpha and the sum divided by the new one: over
// a clear pixel the result is exactly the source colour. Zero or negative coverage leaves the
// pixel untouched.
void BlendPixel(PromoPicture& pic, size_t i, Color c, float alpha) {
    alpha = std::clamp(alpha * c.a, 0.0f, 1.0f);
    if (alpha <= 0) return;
    uint8_t* p = &pic.rgba[i * 4];
    const float src[3] = {c.r, c.g, c.b};
    const float dstA = p[3] / 255.0f;
    const float outA = alpha + dstA * (1 - alpha);
    for (int k = 0; k < 3; ++k) {
        const float d = p[k] / 255.0f;
        const float v = (src[k] * alpha + d * dstA * (1 - alpha)) / std::max(outA, 1e-6f);
        p[k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    p[3] = static_cast<uint8_t>(std::clamp(outA, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Coverage of a rounded square [m, size − m]² with corner radius r at pixel (x, y), 4×4 samples.
float RoundedCoverage(int x, int y, float lo, float hi, float r) {
    // The result moves in steps of 1/16. Clamping to the square shrunk by r gives the corner
    // circle's centre in the corners and the sample itself elsewhere, so the distance test only
    // bites at the corners. Hence r may be at most half the side.
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4;
            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4;
            if (px < lo || px > hi || py < lo || py > hi) continue;
            const float cx = std::clamp(px, lo + r, hi - r), cy = std::clamp(py, lo + r, hi - r);
            const float dx = px - cx, dy = py - cy;
            if (dx * dx + dy * dy <= r * r) ++inside;
        }
    return static_cast<float>(inside) / 16.0f;
}
}  // namespace

void DrawTitle(PromoPicture& pic, const std::string& text, float centreX, float baselineY, float maxWidth,
               const TitleStyle& style) {
    const int w = pic.width, h = pic.height;
    // The three layers can share one pass because they read from masks and never from neighbouring
    // pixels of the picture. The outline's mask contains the letters too; the fill then covers its
    // middle.
    const Mask fill = TextMask(w, h, text, centreX, baselineY, maxWidth, style);
    const Mask outline = Grow(fill, w, h, style.outlineWidth);
    const int off = static_cast<int>(style.shadowOffset);
    // Letter height for the fill's gradient.
    const float top = baselineY - style.pixelSize * 0.75f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            // Reading the mask up and to the left moves the shadow down and to the right. The
            // offset is cut to whole pixels: 5.1 becomes 5.
            const int sx = x - off, sy = y - off;
            if (sx >= 0 && sy >= 0)
                BlendPixel(pic, i, style.shadow, outline[static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)]);
            BlendPixel(pic, i, style.outline, outline[i]);
            // For 85-pixel text on baseline 450 the gradient starts at 386.25, so row 418 is about
            // half way. Parts below the baseline keep the bottom colour.
            const float t = std::clamp((static_cast<float>(y) - top) / (baselineY - top), 0.0f, 1.0f);
            BlendPixel(pic, i, Lerp(style.top, style.bottom, t), fill[i]);
        }
}

PromoPicture FrameIcon(const PromoPicture& scene, Color rim) {
    // The scene has to be square, since its width is used for both sides and the same index reads
    // both pictures.
    const int size = scene.width;
    PromoPicture out{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0)};
    const float margin = static_cast<float>(size) * 0.04f;
    // The right and bottom margins are wider, which leaves room for the shadow. At 256 pixels the
    // square runs from 10.24 to 239.6, and the shadow, 6 pixels lower and 4 larger, ends near 250.
    const float lo = margin, hi = static_cast<float>(size) - margin * 1.6f;
    const float radius = static_cast<float>(size) * 0.2f;
    const float shadowDrop = margin * 0.6f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x);
            // The shadow: the same square lower down, softer.
            const float shadow = RoundedCoverage(x, y - static_cast<int>(shadowDrop), lo, hi + margin * 0.4f, radius);
            BlendPixel(out, i, {0, 0, 0, 0.35f}, shadow);
            const float cover = RoundedCoverage(x, y, lo, hi, radius);
            // Outside the square only the shadow is wanted. Inside, the scene's own alpha is
            // ignored and the square's coverage takes its place.
            if (cover <= 0) continue;
            const uint8_t* s = &scene.rgba[i * 4];
            BlendPixel(out, i, Color::FromBytes(s[0], s[1], s[2], 255), cover);
            // Gloss: a light from the top fading out by the middle.
            const float t = (static_cast<float>(y) - lo) / (hi - lo);
            if (t < 0.5f) BlendPixel(out, i, {1, 1, 1, 0.28f * (1 - t * 2)}, cover);
            // Rim: the last few pixels inside the edge.
            const float inner = RoundedCoverage(x, y, lo + margin * 0.35f, hi - margin * 0.35f, radius - margin * 0.35f);
            // Coverage of the square minus that of a slightly smaller one leaves a ring, about 3.6
            // pixels wide at size 256; further in the difference is 0 and nothing is blended.
            BlendPixel(out, i, rim, cover - inner);
        }
    return out;
}

std::vector<uint8_t> EncodePng(const PromoPicture& pic) {
    std::vector<uint8_t> out;
    // The writer takes a plain function pointer, so the lambda captures nothing and gets the
    // vector through the context. It appends, so output arriving in several pieces stays in order.
    // The last argument is the row length in bytes.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, pic.width, pic.height, 4, pic.rgba.data(), pic.width * 4);
    return out;
}

std::vector<uint8_t> EncodeJpeg(const PromoPicture& pic) {
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height) * 3);
    // Copies three bytes of each four, as the picture goes to the writer with three channels. A
    // clear pixel keeps whatever colour its bytes hold.
    for (size_t i = 0; i + 3 < pic.rgba.size(); i += 4) rgb.insert(rgb.end(), &pic.rgba[i], &pic.rgba[i] + 3);
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, pic.width, pic.height, 3, rgb.data(), 90);
    return out;
}
