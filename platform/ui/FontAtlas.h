#pragma once
// The glyphs of one font at one pixel size, packed in rows into a texture (white, the
// coverage in alpha). The texture grows taller when a row no longer fits; a grown atlas
// is a new texture, so geometry built earlier keeps drawing from the one it named.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/math/Rect.h"

class Texture2D;

class FontAtlas {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;   // in the texture, y down
        int offsetX = 0, offsetY = 0;              // the bitmap's top left from the pen (y down)
    };

    explicit FontAtlas(int pixelSize);
    ~FontAtlas();

    int pixelSize() const { return pixelSize_; }
    const Glyph* Find(int glyphIndex) const;
    // Copies a coverage bitmap (width × height bytes) in.
    Glyph Add(int glyphIndex, const uint8_t* coverage, int width, int height, int offsetX, int offsetY);
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect UvOf(const Glyph& g) const;

private:
    bool Place(int width, int height, int& x, int& y);
    void Grow();

    int pixelSize_;
    std::shared_ptr<Texture2D> texture_;
    std::unordered_map<int, Glyph> glyphs_;
    int cursorX_ = 1, cursorY_ = 1, rowHeight_ = 0;
};
