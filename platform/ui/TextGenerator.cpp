/*
 * Turns a UTF-8 string into positioned glyph quads and line records, which AppendTo then adds to a
 * mesh. Populate decodes the text, has BreakLines split it into index ranges, drops the ranges
 * that do not fit, and walks each remaining line with a pen. The preferred sizes use the same line
 * breaking but produce no quads. Each Populate replaces the previous result, so it has to run
 * before AppendTo.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/Font.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/Utf8.h"

namespace {
using Codepoints = std::vector<char32_t>;

// 0x3000 is the ideographic space. A tab is both blank and control, so it offers a break but takes
// no width.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

struct Measure {
    const Font& font;
    float size;
    // The width of [begin, end) without its trailing blanks.
    float Width(const Codepoints& cps, size_t begin, size_t end) const {
        while (end > begin && IsBlank(cps[end - 1])) --end;
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += Step(cps, begin, i);
        return w;
    }
    // The pen's advance for cps[i] on a line starting at `begin`.
    float Step(const Codepoints& cps, size_t begin, size_t i) const {
        if (IsControl(cps[i])) return 0.0f;
        float a = font.Advance(cps[i], size);
        // The first character of a line, or one after a control character, has no neighbour to
        // kern with. Populate moves its pen by the same rule; if the two differed, centred and
        // right-aligned lines would be misplaced.
        if (i > begin && !IsControl(cps[i - 1])) a += font.Kerning(cps[i - 1], cps[i], size);
        return a;
    }
};

struct Range {
    size_t begin, end;
};

// Greedy breaking of one paragraph [begin, end) to `maxWidth`.
void BreakParagraph(const Codepoints& cps, size_t begin, size_t end, const Measure& m, float maxWidth,
                    std::vector<Range>& out) {
    size_t start = begin;
    for (;;) {
        float w = 0;
        size_t breakAt = 0;   // 0: no break opportunity yet (never valid: a break is past start)
        size_t j = start;
        for (; j < end; ++j) {
            float step = m.Step(cps, start, j);
            // Blanks may run past the edge, since Width ignores them at the end of a line.
            // Requiring j > start puts at least one character on each line, so the loop advances
            // even when maxWidth is narrower than a glyph.
            if (!IsBlank(cps[j]) && j > start && w + step > maxWidth) break;
            w += step;
            if (IsBlank(cps[j]) || Utf8::IsCjk(cps[j]))
                breakAt = j + 1;
            else if (j + 1 < end && Utf8::IsCjk(cps[j + 1]))
                breakAt = j + 1;
        }
        if (j >= end) {
            out.push_back({start, end});
            return;
        }
        // With room for four equal characters, "ab cd" overflows at j = 4 with breakAt = 3, giving
        // [0, 3) and [3, 5). With no break opportunity the word is cut at j.
        size_t cut = breakAt > start ? breakAt : j;
        out.push_back({start, cut});
        start = cut;
        while (start < end && IsBlank(cps[start])) ++start;
        if (start >= end) return;
    }
}

std::vector<Range> BreakLines(const Codepoints& cps, const Measure& m, bool wrap, float maxWidth) {
    std::vector<Range> lines;
    size_t begin = 0;
    for (;;) {
        size_t end = std::find(cps.begin() + static_cast<long>(begin), cps.end(), U'\n') - cps.begin();
        // An empty line still gets a range and so takes up height: "a\n" gives [0, 1) and [2, 2).
        if (!wrap || end == begin)
            lines.push_back({begin, end});
        else
            BreakParagraph(cps, begin, end, m, maxWidth, lines);
        if (end >= cps.size()) break;
        begin = end + 1;
    }
    return lines;
}

// Column and Row rely on the enum listing three columns per row: MiddleRight is 5, so column 2 and
// row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }
}  // namespace

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& s, const Rect& extents) {
    quads_.clear();
    lines_.clear();
    if (!s.font || text.empty()) return;
    Font& font = *s.font;
    Codepoints cps = Utf8::Decode(text);
    Measure m{font, s.fontSize};
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<Range> ranges = BreakLines(cps, m, wrap, extents.width);

    float lineHeight = font.LineHeight(s.fontSize) * s.lineSpacing;
    size_t shown = ranges.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        // The small addition keeps a line that fits exactly from being lost to float rounding, as
        // when the quotient comes out as 2.9999.
        auto fit = static_cast<size_t>(std::floor(extents.height / lineHeight + 1e-3f));
        // The first line is shown even in a rectangle too short for it. BreakLines returns at
        // least one range, so the clamp's bounds stay in order.
        shown = std::clamp<size_t>(fit, 1, ranges.size());
    }
    float block = lineHeight * static_cast<float>(shown);
    int row = Row(s.alignment), column = Column(s.alignment);
    // With y up, two middle-aligned lines of height 20 centred on y = 50 make a block of 40 whose
    // top is at 70.
    float top = row == 0 ? extents.yMax() : row == 1 ? extents.center().y + block * 0.5f : extents.yMin() + block;

    int pixelSize = std::max(1, static_cast<int>(std::lround(s.fontSize * s.pixelsPerUnit)));
    // Size 14 at 1.5 pixels per unit is rasterised at 21 pixels, and 14 / 21 scales the bitmap
    // back to layout units. Dividing by the rounded pixel size keeps the glyphs at the requested
    // font size.
    float unitsPerPixel = s.fontSize / static_cast<float>(pixelSize);
    for (size_t li = 0; li < shown; ++li) {
        const Range& r = ranges[li];
        Line line{r.begin, r.end, m.Width(cps, r.begin, r.end), top - lineHeight * static_cast<float>(li) -
                                                                      font.Ascent(s.fontSize)};
        float pen = column == 0 ? extents.xMin()
                    : column == 1 ? extents.center().x - line.width * 0.5f
                                  : extents.xMax() - line.width;
        for (size_t i = r.begin; i < r.end; ++i) {
            char32_t c = cps[i];
            if (IsControl(c)) continue;
            if (i > r.begin && !IsControl(cps[i - 1])) pen += font.Kerning(cps[i - 1], c, s.fontSize);
            // Blanks move the pen but produce no quad.
            if (!IsBlank(c)) {
                Font::RasterGlyph g = font.Raster(c, pixelSize);
                if (g.width > 0 && g.height > 0) {
                    float x = pen + g.offsetX * unitsPerPixel;
                    float yTop = line.baseline - g.offsetY * unitsPerPixel;
                    float h = g.height * unitsPerPixel;
                    quads_.push_back({c, {x, yTop - h, g.width * unitsPerPixel, h}, g.uv, g.texture});
                }
            }
            pen += font.Advance(c, s.fontSize);
        }
        lines_.push_back(line);
    }
}

void TextGenerator::AppendTo(UiMesh& mesh, Color color) const {
    for (const GlyphQuad& q : quads_) mesh.AddRect(q.rect, q.uv, color, q.texture);
}

float TextGenerator::PreferredWidth(const std::string& text, const TextGenerationSettings& s) {
    if (!s.font) return 0.0f;
    Codepoints cps = Utf8::Decode(text);
    Measure m{*s.font, s.fontSize};
    float widest = 0;
    // The width of 0 has no effect because wrapping is off.
    for (const Range& r : BreakLines(cps, m, false, 0)) widest = std::max(widest, m.Width(cps, r.begin, r.end));
    return widest;
}

float TextGenerator::PreferredHeight(const std::string& text, const TextGenerationSettings& s, float width) {
    if (!s.font || text.empty()) return 0.0f;
    Codepoints cps = Utf8::Decode(text);
    Measure m{*s.font, s.fontSize};
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    auto lines = BreakLines(cps, m, wrap, wrap ? width : std::numeric_limits<float>::infinity());
    return s.font->LineHeight(s.fontSize) * s.lineSpacing * static_cast<float>(lines.size());
}
