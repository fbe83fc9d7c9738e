#pragma once
// A TrueType font: metrics at any size in canvas units, and glyphs rasterised per pixel
// size into atlases. Code points the font lacks use its "missing" glyph (a box).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/math/Rect.h"
#include "platform/ui/FontStyle.h"

class FontAtlas;
class Texture2D;

class Font : public Asset {
public:
    // Null when the file cannot be read or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, const std::string& name);
    // DejaVu Sans, or DejaVu Sans Bold; loaded once (null, logged once, when missing).
    static std::shared_ptr<Font> Default(FontStyle style = FontStyle::Normal);

    ~Font() override;

    // Metrics for text of `size` units to the em.
    float Ascent(float size) const;
    float Descent(float size) const;   // positive: below the baseline
    float LineHeight(float size) const;
    float Advance(char32_t c, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasGlyph(char32_t c) const;

    struct RasterGlyph {
        std::shared_ptr<Texture2D> texture;
        Rect uv;                   // v from the top
        int width = 0, height = 0;  // pixels; 0 for blanks
        int offsetX = 0, offsetY = 0;   // top left of the bitmap from the pen, y down
    };
    // The glyph drawn at `pixelSize` pixels to the em.
    RasterGlyph Raster(char32_t c, int pixelSize);

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    int GlyphIndex(char32_t c) const;
    std::unique_ptr<Impl> impl_;
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};
