/*
 * Packs glyph bitmaps left to right in rows, with a cursor for the next free spot and the height
 * of the tallest glyph in the current row. Add() asks Place() for a spot, calling Grow() and
 * trying again when there is none, then writes the coverage and remembers the glyph by its index.
 * Glyph positions are kept in pixels and turned into UVs on request, because the texture's height
 * changes.
 */
#include "platform/ui/FontAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Texture2D.h"

namespace {
constexpr int kPadding = 1;   // keeps bilinear filtering from bleeding between glyphs
constexpr int kMaxHeight = 4096;

int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}
}  // namespace

FontAtlas::FontAtlas(int pixelSize) : pixelSize_(std::max(1, pixelSize)) {
    // At 16 pixels this gives a texture of 256 × 128, at 40 pixels 512 × 256.
    int side = NextPow2(std::max(256, pixelSize_ * 8));
    texture_ = std::make_shared<Texture2D>(side, side / 2, Color{1, 1, 1, 0});
    texture_->name = "font atlas " + std::to_string(pixelSize_) + "px";
}

FontAtlas::~FontAtlas() = default;

const FontAtlas::Glyph* FontAtlas::Find(int glyphIndex) const {
    auto it = glyphs_.find(glyphIndex);
    return it == glyphs_.end() ? nullptr : &it->second;
}

bool FontAtlas::Place(int w, int h, int& x, int& y) {
    int width = texture_->width(), height = texture_->height();
    if (w + 2 * kPadding > width) return false;
    // In a texture 256 wide, a glyph 10 wide at x 250 would need 261, so it starts a new row.
    if (cursorX_ + w + kPadding > width) {   // next row
        cursorX_ = kPadding;
        cursorY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (cursorY_ + h + kPadding > height) return false;
    x = cursorX_;
    y = cursorY_;
    cursorX_ += w + kPadding;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

void FontAtlas::Grow() {
    int w = texture_->width(), h = texture_->height();
    if (h * 2 > kMaxHeight) {
        // Full: start over in a fresh texture; glyphs are rasterised again as they are met.
        texture_ = std::make_shared<Texture2D>(w, h, Color{1, 1, 1, 0});
        glyphs_.clear();
        cursorX_ = cursorY_ = kPadding;
        rowHeight_ = 0;
        return;
    }
    auto bigger = std::make_shared<Texture2D>(w, h * 2, Color{1, 1, 1, 0});
    // The width is unchanged, so the old rows fill the first half byte for byte and stored
    // positions stay valid.
    std::memcpy(bigger->rgba().data(), texture_->rgba().data(), texture_->rgba().size());
    bigger->name = texture_->name;
    texture_ = std::move(bigger);
}

FontAtlas::Glyph FontAtlas::Add(int glyphIndex, const uint8_t* coverage, int width, int height, int offsetX,
                                int offsetY) {
    Glyph g;
    g.width = width;
    g.height = height;
    g.offsetX = offsetX;
    g.offsetY = offsetY;
    if (width > 0 && height > 0) {
        for (int tries = 0; !Place(width, height, g.x, g.y); ++tries) {
            if (tries > 8) return g;   // larger than any atlas: drawn as nothing
            Grow();
        }
        // Fetched after placing, since Grow() replaces texture_.
        auto& px = texture_->rgba();
        auto stride = static_cast<size_t>(texture_->width());
        // Writes only the alpha byte; the white was filled in with the texture.
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
                px[((static_cast<size_t>(g.y + row)) * stride + static_cast<size_t>(g.x + col)) * 4 + 3] =
                    coverage[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)];
        texture_->Apply();
    }
    glyphs_[glyphIndex] = g;
    return g;
}

Rect FontAtlas::UvOf(const Glyph& g) const {
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // A glyph at y 64 has v 0.5 in a texture 128 high and 0.25 once it is 256.
    return {g.x / w, g.y / h, g.width / w, g.height / h};
}
