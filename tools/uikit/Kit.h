#pragma once
// The UI kit: every sprite the screens take by name, drawn by code and packed into one
// atlas (UI/kit.png) with its index (UI/kit.json). Same bytes on every build.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/uikit/Raster.h"

namespace uk {

constexpr float kScale = 2.0f;   // atlas pixels per layout unit (crisp up to 1920×1080)

struct SpriteDef {
    std::string name;
    float w = 0, h = 0;                                    // layout units
    float left = 0, bottom = 0, right = 0, top = 0;       // sliced border, units (0: none)
    std::function<void(Picture&)> draw;
};

// The whole kit, in a fixed order.
std::vector<SpriteDef> Sprites();
// Parts of it, one file each.
void AddWidgets(std::vector<SpriteDef>& out);
void AddIcons(std::vector<SpriteDef>& out);
void AddGauges(std::vector<SpriteDef>& out);
void AddEffects(std::vector<SpriteDef>& out);
void AddMenuIcons(std::vector<SpriteDef>& out);   // the menu screens' own icons

struct AtlasEntry {
    int x = 0, y = 0, w = 0, h = 0;                  // pixels, y from the top
    int left = 0, bottom = 0, right = 0, top = 0;    // sliced border, pixels
};
struct Atlas {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;                // straight alpha, row 0 at the top
    std::map<std::string, AtlasEntry> entries;
};
Atlas BuildAtlas(const std::vector<SpriteDef>& sprites);
// The index as JSON text: {"scale": 2, "sprites": {"name": [x, y, w, h, l, b, r, t], ...}}.
std::string IndexJson(const Atlas& atlas);

}  // namespace uk
