/*
 * Turns short texts into sprites by enlarging a 5 by 7 cell font into square blocks on a clear
 * texture. Create calls Draw once for each text; Draw sizes the texture from the text length, then
 * goes over the lit cells twice, for the outline and for the fill. The border around the glyphs is
 * as wide as the outline, which is what keeps FillRect inside the texture, as it checks no bounds.
 */
#include "screens/run/CountdownSprites.h"

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"

namespace {
constexpr int kGlyphW = 5, kGlyphH = 7;
constexpr int kCell = 16;     // texture pixels per glyph cell
constexpr int kBorder = 6;    // dark outline around each lit cell, so the text reads on the road
constexpr int kGap = 1;       // cells between two glyphs

using Glyph = std::array<const char*, kGlyphH>;

// Each row must hold exactly kGlyphW characters, as Draw indexes them by column. A character
// without a case of its own is drawn as the O, so a new text needs its glyphs added here first.
Glyph GlyphOf(char c) {
    switch (c) {
        case '1': return {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
        case '2': return {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
        case '3': return {"####.", "....#", "....#", ".###.", "....#", "....#", "####."};
        case 'G': return {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."};
        default: return {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};   // 'O'
    }
}

void FillRect(Texture2D& tex, int x0, int y0, int w, int h, Color c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) tex.SetPixel(x, y, c);
}

std::shared_ptr<Sprite> Draw(const std::string& text, Color fill) {
    const int glyphs = static_cast<int>(text.size());
    // Gaps lie only between glyphs: "GO" is 5 + 1 + 5 = 11 cells, so 188 by 124 pixels with the
    // border, and a single digit is 92 by 124. An empty text would give a negative cell count.
    const int cellsW = glyphs * kGlyphW + (glyphs - 1) * kGap;
    const int width = cellsW * kCell + 2 * kBorder;
    const int height = kGlyphH * kCell + 2 * kBorder;
    auto tex = std::make_shared<Texture2D>(width, height, Color::clear());
    const Color outline(0.08f, 0.08f, 0.1f, 1.0f);
    // Outline first, then every lit cell over it, so neighbouring cells join seamlessly.
    for (int pass = 0; pass < 2; ++pass) {
        for (int g = 0; g < glyphs; ++g) {
            const Glyph glyph = GlyphOf(text[static_cast<size_t>(g)]);
            // The second glyph starts at 6 + 6 × 16 = 102; its last column ends at 182, and the
            // outline then reaches 188, the exact width.
            const int left = kBorder + g * (kGlyphW + kGap) * kCell;
            for (int row = 0; row < kGlyphH; ++row)
                for (int col = 0; col < kGlyphW; ++col) {
                    if (glyph[static_cast<size_t>(row)][col] != '#') continue;
                    const int x = left + col * kCell, y = kBorder + row * kCell;
                    // The outline square is 28 pixels wide and spills 6 into the neighbouring
                    // cells, so filling in the same pass would let later outlines cover earlier
                    // fills.
                    if (pass == 0)
                        FillRect(*tex, x - kBorder, y - kBorder, kCell + 2 * kBorder, kCell + 2 * kBorder, outline);
                    else
                        FillRect(*tex, x, y, kCell, kCell, fill);
                }
        }
    }
    tex->Apply();
    return Sprite::Create(tex);
}
}  // namespace

std::array<std::shared_ptr<Sprite>, 4> CountdownSprites::Create() {
    const Color go(0.35f, 0.95f, 0.4f, 1.0f);
    const Color number(1.0f, 0.85f, 0.2f, 1.0f);
    return {Draw("GO", go), Draw("1", number), Draw("2", number), Draw("3", number)};
}
