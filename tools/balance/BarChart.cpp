/*
 * Paints the chart in two passes: grid lines, bars, axis and legend swatches go through a Painter,
 * then its pixels are taken out as RGBA bytes and the lettering is blended straight into them
 * before Texture2D encodes the PNG. Both passes use one scale, derived from the largest value, so
 * the numbers meet their grid lines. The legend positions measured while the swatches are painted
 * are kept for the names, which can only be lettered in the second pass.
 */
#include "tools/balance/BarChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "tools/mappics/Painter.h"

namespace {
const Color kInk(0.13f, 0.14f, 0.17f), kGrid(0.86f, 0.87f, 0.90f), kPaper(1, 1, 1);

// Letters a line of text into the picture with its left end at x and its baseline at y.
class Lettering {
public:
    explicit Lettering(int pixelSize) : font_(Font::Default()), size_(pixelSize) {}

    // Adds up the same advances that move Draw's pen, so text placed by this width ends where the
    // pen stops. Without a font it is 0 and Draw leaves the picture as it is: the chart then has
    // no text.
    float Width(const std::string& text) const {
        if (!font_) return 0;
        float w = 0;
        for (char c : text) w += font_->Advance(static_cast<unsigned char>(c), static_cast<float>(size_));
        return w;
    }

    void Draw(std::vector<uint8_t>& rgba, int width, int height, const std::string& text, float x, float y,
              Color c) const {
        if (!font_) return;
        float pen = x;
        for (char ch : text) {
            const char32_t code = static_cast<unsigned char>(ch);
            const Font::RasterGlyph g = font_->Raster(code, size_);
            if (g.texture && g.width > 0) {
                const Texture2D& atlas = *g.texture;
                const int ax = static_cast<int>(std::lround(g.uv.x * static_cast<float>(atlas.width())));
                const int ay = static_cast<int>(std::lround(g.uv.y * static_cast<float>(atlas.height())));
                // The pen stays fractional and is rounded only here, per glyph, so rounding errors
                // do not add up along the line.
                const int ox = static_cast<int>(std::lround(pen)) + g.offsetX;
                const int oy = static_cast<int>(std::lround(y)) + g.offsetY;
                for (int row = 0; row < g.height; ++row)
                    for (int col = 0; col < g.width; ++col) {
                        const int px = ox + col, py = oy + row;
                        // Clips pixel by pixel: text that runs over an edge is cut there instead
                        // of writing outside the buffer.
                        if (px < 0 || py < 0 || px >= width || py >= height) continue;
                        // The + 3 picks the atlas pixel's alpha, which serves as the glyph's
                        // coverage.
                        const size_t src = (static_cast<size_t>(ay + row) * static_cast<size_t>(atlas.width()) +
                                            static_cast<size_t>(ax + col)) * 4 + 3;
                        const float a = atlas.rgba()[src] / 255.0f * c.a;
                        uint8_t* dst = &rgba[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4];
                        const float rgb[3] = {c.r, c.g, c.b};
                        // Half coverage of ink red 0.13 over white gives 255 × 0.5 + 33.15 × 0.5,
                        // rounded to 144.
                        for (int k = 0; k < 3; ++k)
                            dst[k] = static_cast<uint8_t>(std::lround(dst[k] * (1 - a) + rgb[k] * 255.0f * a));
                        dst[3] = 255;
                    }
            }
            pen += font_->Advance(code, static_cast<float>(size_));
        }
    }

private:
    std::shared_ptr<Font> font_;
    int size_;
};

// A round step for the scale: 1, 2 or 5 times a power of ten, about a fifth of the top.
double ScaleStep(double top) {
    // A chart without positive values would ask for the logarithm of 0 below.
    if (top <= 0) return 1;
    const double raw = top / 5;
    // For a top of 130, raw is 26 and power 10; 10 and 20 are too small, so the step is 50.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    // Only rounding in log10 or pow can lead here, since raw is below 10 × power.
    return 10 * power;
}

std::string Number(double v) {
    char text[32];
    if (v == std::floor(v) && std::fabs(v) < 1e9)
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, v < 10 ? "%.2f" : "%.1f", v);
    return text;
}
}  // namespace

std::vector<uint8_t> BarChart::Png() const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float left = 70, right = w - 20, top = 60, bottom = h - 50;
    double most = 0;
    for (const BarSeries& s : series)
        for (double v : s.values) most = std::max(most, v);
    const double step = ScaleStep(most);
    // The top is a whole number of steps, 150 for a largest value of 130, and at least one step,
    // so yOf never divides by 0.
    const double scaleTop = std::max(step, std::ceil(most / step) * step);
    auto yOf = [&](double v) { return bottom - static_cast<float>(v / scaleTop) * (bottom - top); };

    Painter pic(width, height, 2);
    pic.Rect(0, 0, w, h, kPaper);
    // The half step of slack keeps the top line when the repeated additions drift slightly past
    // scaleTop.
    for (double v = 0; v <= scaleTop + step * 0.5; v += step) pic.Rect(left, yOf(v) - 0.5f, right, yOf(v) + 0.5f, kGrid);
    const size_t groups = std::max<size_t>(1, categories.size());
    const float groupW = (right - left) / static_cast<float>(groups);
    // Bars share 80% of the group, with 10% free on each side. At width 960, three categories and
    // two series give groups of 290 pixels and bars of 116.
    const float barW = groupW * 0.8f / static_cast<float>(std::max<size_t>(1, series.size()));
    for (size_t g = 0; g < categories.size(); ++g)
        for (size_t s = 0; s < series.size(); ++s) {
            // A series with fewer values than there are categories gets bars of no height for the
            // rest.
            const double v = g < series[s].values.size() ? series[s].values[g] : 0;
            const float x0 = left + groupW * (static_cast<float>(g) + 0.1f) + barW * static_cast<float>(s);
            pic.Rect(x0 + 1, yOf(v), x0 + barW - 1, bottom, series[s].color);
        }
    pic.Rect(left, bottom, right, bottom + 1.5f, kInk);
    // The legend, right-aligned on the title's line: its swatches, then (below) its names.
    const Lettering big(20), small(13);
    std::vector<float> legendX(series.size());
    float x = right;
    // Goes from the last series back, so the legend reads left to right in series order. The 26
    // holds the 12-pixel swatch, 4 pixels before the name and 10 after it.
    for (size_t s = series.size(); s-- > 0;) {
        x -= small.Width(series[s].name) + 26;
        legendX[s] = x;
        pic.Rect(x, 16, x + 12, 28, series[s].color);
    }
    std::vector<uint8_t> rgba = pic.Pixels();

    big.Draw(rgba, width, height, title, left, 28, kInk);
    small.Draw(rgba, width, height, unit, left, 48, Color(0.35f, 0.37f, 0.42f));
    // Same bounds as the grid loop, so that each line gets its number.
    for (double v = 0; v <= scaleTop + step * 0.5; v += step) {
        const std::string n = Number(v);
        small.Draw(rgba, width, height, n, left - 8 - small.Width(n), yOf(v) + 4, kInk);
    }
    for (size_t g = 0; g < categories.size(); ++g) {
        const float cx = left + groupW * (static_cast<float>(g) + 0.5f);
        small.Draw(rgba, width, height, categories[g], cx - small.Width(categories[g]) / 2, bottom + 18, kInk);
    }
    for (size_t s = 0; s < series.size(); ++s) small.Draw(rgba, width, height, series[s].name, legendX[s] + 16, 27, kInk);
    Texture2D tex(width, height);
    tex.rgba() = rgba;
    return tex.EncodeToPNG();
}
