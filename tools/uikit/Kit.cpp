/*
 * Collects the sprite table and turns it into one atlas image with a JSON index. BuildAtlas first
 * gives each sprite a rectangle, then draws it into a picture of its own and copies the pixels
 * there; IndexJson writes out the same rectangles. The font must be set before BuildAtlas runs,
 * since the drawing functions skip text without one.
 */
#include "tools/uikit/Kit.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace uk {
namespace {
constexpr int kAtlasWidth = 2048;
constexpr int kGap = 2;   // pixels between sprites, so bilinear sampling never bleeds

// Rounds just as Picture rounds its own size, so a sprite's rectangle matches its picture exactly.
int Px(float units) { return static_cast<int>(std::lround(units * kScale)); }
}  // namespace

std::vector<SpriteDef> Sprites() {
    std::vector<SpriteDef> out;
    AddWidgets(out);
    AddIcons(out);
    AddGauges(out);
    AddEffects(out);
    AddMenuIcons(out);
    return out;
}

Atlas BuildAtlas(const std::vector<SpriteDef>& sprites) {
    // Shelves, tallest sprites first (ties by name), so the packing never depends on more
    // than the table.
    std::vector<size_t> order(sprites.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sprites[a].h != sprites[b].h) return sprites[a].h > sprites[b].h;
        return sprites[a].name < sprites[b].name;
    });
    Atlas atlas;
    atlas.width = kAtlasWidth;
    int x = kGap, y = kGap, shelf = 0;
    for (size_t i : order) {
        const SpriteDef& s = sprites[i];
        const int w = Px(s.w), h = Px(s.h);
        // The first sprite of a shelf is its tallest because of the sort. A sprite may be at most
        // 2044 pixels wide, since a new shelf gives no more room than that.
        if (x + w + kGap > kAtlasWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        // Entries are keyed by name, so names must be unique: a second one would replace the
        // first's rectangle.
        atlas.entries[s.name] = {x, y, w, h, Px(s.left), Px(s.bottom), Px(s.right), Px(s.top)};
        x += w + kGap;
        shelf = std::max(shelf, h);
    }
    atlas.height = y + shelf + kGap;
    // The height is known only once everything is placed, hence the separate drawing pass. Zeros
    // leave the gaps transparent.
    atlas.rgba.assign(static_cast<size_t>(atlas.width) * static_cast<size_t>(atlas.height) * 4, 0);
    for (const SpriteDef& s : sprites) {
        Picture pic(s.w, s.h, kScale);
        s.draw(pic);
        const std::vector<uint8_t> px = pic.Rgba8();
        const AtlasEntry& e = atlas.entries[s.name];
        for (int row = 0; row < pic.heightPx(); ++row)
            std::copy_n(px.begin() + static_cast<long>(row) * pic.widthPx() * 4, pic.widthPx() * 4,
                        atlas.rgba.begin() + (static_cast<long>(e.y + row) * atlas.width + e.x) * 4);
    }
    return atlas;
}

std::string IndexJson(const Atlas& atlas) {
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& [name, e] : atlas.entries)
        sprites[name] = {e.x, e.y, e.w, e.h, e.left, e.bottom, e.right, e.top};
    nlohmann::json index = {{"scale", kScale}, {"width", atlas.width}, {"height", atlas.height}, {"sprites", sprites}};
    return index.dump(1) + "\n";
}

}  // namespace uk
