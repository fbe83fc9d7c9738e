/*
 * Draws a random ad description from the caller's stream and paints it into a texture. Draw
 * consumes the stream in a fixed order, so the same stream state and advertiser list give the same
 * creative. Paint reads only the stored fields and a stream of its own seeded from pattern, so
 * repainting at one size repeats the picture and leaves the caller's stream alone.
 */
#include "platform/ads/AdCreative.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Texture2D.h"

namespace {
Color Hue(Random::Stream& s, float lightness) {
    // A saturated colour of a random hue, lifted or darkened to the asked lightness.
    float h = s.Range(0.0f, 6.0f);
    // The middle channel rises and falls between whole hues: h = 1.5 gives x = 1 - |1.5 - 1| =
    // 0.5, so the colour is {0.5, 1, 0}.
    float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
    Color c = h < 1 ? Color{1, x, 0} : h < 2 ? Color{x, 1, 0} : h < 3 ? Color{0, 1, x}
            : h < 4 ? Color{0, x, 1} : h < 5 ? Color{x, 0, 1} : Color{1, 0, x};
    return Color::Lerp(Color::black(), c, lightness) + Color{0.1f, 0.1f, 0.1f, 0} * lightness;
}
}  // namespace

AdCreative AdCreative::Draw(Random::Stream& stream, const std::vector<std::string>& advertisers, bool isTest) {
    AdCreative c;
    // An empty list keeps the default advertiser and takes no draw, so the colours then start one
    // draw earlier in the stream.
    if (!advertisers.empty())
        c.advertiser = advertisers[static_cast<size_t>(stream.Range(0, static_cast<int32_t>(advertisers.size())))];
    c.isTest = isTest;
    c.top = Hue(stream, 0.9f);
    c.bottom = Hue(stream, 0.35f);
    c.accent = Hue(stream, 1.0f);
    // The low bit is forced on so the seed is never zero; a draw of 6 becomes 7.
    c.pattern = stream.Next() | 1;
    return c;
}

std::shared_ptr<Texture2D> AdCreative::Paint(int width, int height) const {
    // A zero or negative size becomes one pixel, which also keeps the division by height in the
    // gradient valid.
    width = std::max(1, width);
    height = std::max(1, height);
    auto tex = std::make_shared<Texture2D>(width, height);
    Random::Stream s(pattern);
    struct Disc {
        float x, y, r;
    };
    std::array<Disc, 4> discs;
    float shortSide = static_cast<float>(std::min(width, height));
    for (Disc& d : discs) {
        d.x = s.Range(0.0f, 1.0f) * width;
        d.y = s.Range(0.0f, 1.0f) * height;
        d.r = s.Range(0.08f, 0.25f) * shortSide;
    }
    float bandY = s.Range(0.3f, 0.7f) * height, bandH = 0.08f * height, slope = s.Range(-0.3f, 0.3f);
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Edges blend over about a pixel, so the picture stays smooth when scaled up to the
    // screen instead of showing stair steps.
    auto coverage = [](float outside) { return std::clamp(0.5f - outside, 0.0f, 1.0f); };
    const float bandSlant = std::sqrt(1.0f + slope * slope);
    std::vector<uint8_t>& px = tex->rgba();
    for (int y = 0; y < height; ++y) {
        Color row = Color::Lerp(top, bottom, static_cast<float>(y) / static_cast<float>(height));
        for (int x = 0; x < width; ++x) {
            float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            Color c = row;
            // Dividing the vertical gap by sqrt(1 + slope²) gives the true distance to the slanted
            // line. The result is negative inside the band; coverage maps -0.5 to full, 0 to half
            // and 0.5 to none.
            float band = std::fabs(fy - (bandY + slope * fx)) / bandSlant - bandH;
            c = Color::Lerp(c, Color::Lerp(c, Color::white(), 0.35f), coverage(band));
            for (const Disc& d : discs) {
                float outside = std::sqrt((fx - d.x) * (fx - d.x) + (fy - d.y) * (fy - d.y)) - d.r;
                c = Color::Lerp(c, Color::Lerp(c, accent, 0.7f), coverage(outside));
            }
            uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = 255;
        }
    }
    tex->Apply();
    return tex;
}
