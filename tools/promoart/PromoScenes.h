#pragma once
// The scene behind each promotion picture: the game's subject against its own colours,
// painted for a square icon or a wide image (the layout follows the picture's shape).
#include <string>

class Painter;
struct TitleStyle;

struct PromoLook {
    std::string key;        // "HarborDrift"
    std::string title;      // "Harbor Drift", set on the large images
    void (*paint)(Painter& p, float w, float h);
    // How the game's title is set.
    TitleStyle (*title_style)(float pixelSize);
    unsigned rim;           // the icon's rim, 0xRRGGBB
};

// Every game's look, the studio's own game included; the defaults and the feed's
// pictures have their own painters below.
const PromoLook* FindLook(const std::string& key);
const PromoLook* Looks(size_t& count);

void PaintDefaultScene(Painter& p, float w, float h);    // a gamepad among stars
void PaintPlaceholder(Painter& p, float w, float h);     // a wrapped present
void PaintClose(Painter& p, float w, float h);           // a round close button
