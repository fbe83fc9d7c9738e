// The menu screens' own sprites. Icons drawn like the rest (white glyphs with a soft shadow
// on a 48-unit square): a video to watch for a reward, a tick for what is collected, a paint
// brush for the paint shop and a gift for the daily reward. And a white bar the garage's
// statistics tint, each in its own colour.
#include "tools/uikit/Kit.h"
#include "tools/uikit/Palette.h"

namespace uk {
namespace {
using namespace pal;
constexpr float kIcon = 48;

Sdf Video() {
    // A screen with a play mark cut out of it.
    Sdf screen = RoundBox({24, 25}, {18, 13}, 4.5f);
    Sdf play = Grow(Polygon({{20, 18}, {31, 25}, {20, 32}}), 0.8f);
    return Subtract(screen, play);
}
Sdf Check() { return Union(Capsule({11, 25}, {20, 34}, 4), Capsule({20, 34}, {37, 14}, 4)); }
Sdf Brush() {
    Sdf handle = Capsule({36, 8}, {24, 24}, 3.2f);
    Sdf ferrule = Capsule({24, 24}, {21, 28}, 5);
    Sdf tip = Grow(Polygon({{16, 27}, {23, 33}, {16, 40}, {8, 42}, {11, 34}}), 1.2f);
    return Union(Union(handle, ferrule), tip);
}
Sdf Gift() {
    Sdf box = Union(RoundBox({24, 32}, {13, 9}, 2), RoundBox({24, 19}, {16, 4}, 2));
    Sdf ribbon = Union(RoundBox({24, 28}, {2.5f, 14}, 0.5f), RoundBox({24, 19}, {16, 1.2f}, 0.5f));
    Sdf bows = Union(Stroke(Circle({19, 11}, 4.5f), 2.5f), Stroke(Circle({29, 11}, 4.5f), 2.5f));
    return Union(Subtract(box, ribbon), bows);
}

// White to a light grey, a brighter band along its top: tinted, it keeps its shading.
void DrawWhiteBar(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    const float r = c.y - 0.5f;
    p.Fill(RoundBox(c, {c.x - 0.5f, r}, r), VerticalGradient(kWhite, Hex(0xB4BAC6), 0, p.height()));
    p.Fill(RoundBox({c.x, c.y - r * 0.45f}, {c.x - r, r * 0.25f}, r * 0.25f), WithAlpha(kWhite, 0.6f));
}

void Glyph(Picture& p, const Sdf& shape) {
    p.Shadow(shape, {0, 1.5f}, 2.5f, Hex(0x000000, 0.45f));
    p.Fill(shape, kWhite);
}
}  // namespace

void AddMenuIcons(std::vector<SpriteDef>& out) {
    const struct {
        const char* name;
        Sdf (*shape)();
    } icons[] = {{"icon_video", Video}, {"icon_check", Check}, {"icon_paint", Brush}, {"icon_gift", Gift}};
    for (const auto& icon : icons)
        out.push_back({icon.name, kIcon, kIcon, 0, 0, 0, 0, [shape = icon.shape](Picture& p) { Glyph(p, shape()); }});
    out.push_back({"bar_white", 200, 12, 0, 0, 0, 0, DrawWhiteBar});   // at the garage's size: filled, it stretches
}

}  // namespace uk
