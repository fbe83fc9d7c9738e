#pragma once
// Lays text out in a rectangle: lines broken at '\n' and, when wrapping, at spaces or
// between CJK characters (a word wider than the line breaks between letters), each line
// placed by the alignment, and one quad per visible glyph. Positions are in the
// rectangle's space (y up); glyphs are rasterised at `pixelsPerUnit` times their size so
// they stay sharp on a scaled canvas.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/TextAnchor.h"

class Font;
class Texture2D;
struct UiMesh;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Truncate drops the lines that do not fit below the first.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    float pixelsPerUnit = 1.0f;
};

struct GlyphQuad {
    char32_t codepoint = 0;
    Rect rect;   // y up
    Rect uv;     // v from the top
    std::shared_ptr<Texture2D> texture;
};

class TextGenerator {
public:
    void Populate(const std::string& text, const TextGenerationSettings& settings, const Rect& extents);

    const std::vector<GlyphQuad>& quads() const { return quads_; }
    // The lines placed (after truncation), as code point ranges of the decoded text.
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
        float baseline = 0;
    };
    const std::vector<Line>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // Appends the glyph quads to a mesh in one colour.
    void AppendTo(UiMesh& mesh, Color color) const;

    // The widest line when nothing wraps.
    static float PreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    // The height of the text wrapped at `width` (every line, nothing truncated).
    static float PreferredHeight(const std::string& text, const TextGenerationSettings& settings, float width);

private:
    std::vector<GlyphQuad> quads_;
    std::vector<Line> lines_;
};
