/*
 * Paints the scenes of the promotion pictures from Painter shapes. Positions are mostly fractions
 * of the width and height and object sizes fractions of the shorter side, so the same function
 * fills a square icon and a wide banner. Within a scene the background comes first and nearer
 * things cover it. Scattered details come from generators with fixed seeds, which keeps the
 * pictures repeatable. The table at the end joins each scene to its key, title, lettering and rim
 * colour, and Looks and FindLook give access to it.
 */
#include "tools/promoart/PromoScenes.h"

#include <algorithm>

#include "tools/mappics/Painter.h"
#include "tools/promoart/PromoCanvas.h"

namespace {
// Splits 0xRRGGBB into channels from 0 to 1: 0xff9a3c gives 1.0, 0.604 and 0.235. Alpha is
// separate.
Color Hex(unsigned rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, a};
}

// Fills a box with a gradient from top to bottom; the divisor is at least 1, so a very flat box
// does not divide by zero. Shade can also paint one sample row past y1, so stacked bands are
// painted from the top down and the next band covers that row.
void Vertical(Painter& p, float x0, float y0, float x1, float y1, Color top, Color bottom) {
    p.Shade(x0, y0, x1, y1, [=](float, float y) { return Mix(top, bottom, (y - y0) / std::max(1.0f, y1 - y0)); });
}

// The shorter side: sizes scale with it, so an icon and a banner share one drawing.
float Unit(float w, float h) { return std::min(w, h); }

// ---- Harbor Drift: speedboats on a teal sea under an orange sunset ----
void Boat(Painter& p, float x, float y, float s, Color hull, Color stripe) {
    // The wake goes under the hull. Lengths are multiples of s: the deck runs from 0.55 s left of
    // x to 0.6 s right of it, 1.15 s in all, and overhangs more on the right, which makes that end
    // the bow.
    p.Ellipse(x - s * 0.2f, y + s * 0.12f, s * 0.9f, s * 0.12f, Hex(0xffffff, 0.55f));   // wake
    p.Polygon({x - s * 0.55f, y - s * 0.05f, x + s * 0.6f, y - s * 0.05f, x + s * 0.42f, y + s * 0.16f,
               x - s * 0.48f, y + s * 0.16f},
              hull);
    p.Rect(x - s * 0.5f, y + s * 0.02f, x + s * 0.52f, y + s * 0.06f, stripe);
    p.Polygon({x - s * 0.2f, y - s * 0.05f, x + s * 0.05f, y - s * 0.28f, x + s * 0.3f, y - s * 0.28f,
               x + s * 0.32f, y - s * 0.05f},
              Hex(0xf4f7fb));
    // The window repeats the cabin's slant a little further in, so a light frame stays around it.
    p.Polygon({x + s * 0.08f, y - s * 0.25f, x + s * 0.27f, y - s * 0.25f, x + s * 0.28f, y - s * 0.1f,
               x - s * 0.05f, y - s * 0.1f},
              Hex(0x27445e));
}

// The sun is a full disc centred on the horizon, and the sea painted after it hides its lower
// half. In a 256-pixel icon the horizon is at 140.8 and the disc's radius is 41.
void PaintHarbor(Painter& p, float w, float h) {
    const float horizon = h * 0.55f;
    Vertical(p, 0, 0, w, horizon, Hex(0x5b2a6e), Hex(0xff9a3c));
    p.Glow(w * 0.7f, horizon, Unit(w, h) * 0.45f, Hex(0xffd27a, 0.9f));
    p.Ellipse(w * 0.7f, horizon, Unit(w, h) * 0.16f, Unit(w, h) * 0.16f, Hex(0xffe3a0));
    Vertical(p, 0, horizon, w, h, Hex(0x1f9e9a), Hex(0x0b4f5c));
    Lcg r(11);
    for (int i = 0; i < 40; ++i) {
        // The draws happen in the order y, x, length. Adding, removing or swapping one moves the
        // glints that follow. The start 4 pixels below the horizon keeps its line clean, and the
        // minimum height of 1.5 pixels keeps the glints visible in small pictures.
        const float y = r.Range(horizon + 4, h), x = r.Range(0, w), len = r.Range(0.04f, 0.12f) * w;
        p.Rect(x, y, x + len, y + std::max(1.5f, h * 0.006f), Hex(0xbff3ee, 0.35f));
    }
    const float s = Unit(w, h);
    // The boat nearer the horizon is also the smaller one, 0.34 against 0.55 of the shorter side,
    // which gives the depth.
    Boat(p, w * 0.35f, h * 0.74f, s * 0.55f, Hex(0xf25c2a), Hex(0xffffff));
    Boat(p, w * 0.72f, h * 0.66f, s * 0.34f, Hex(0xffffff), Hex(0x1f6fb5));
}

// ---- Sky Courier: a small plane among clouds in a bright blue sky ----
void Cloud(Painter& p, float x, float y, float s) {
    // The puffs overlap, and two layers at 0.95 already cover 0.9975, so the seams hardly show.
    const Color c = Hex(0xffffff, 0.95f);
    p.Ellipse(x, y, s * 0.5f, s * 0.22f, c);
    p.Ellipse(x - s * 0.22f, y - s * 0.1f, s * 0.24f, s * 0.2f, c);
    p.Ellipse(x + s * 0.12f, y - s * 0.18f, s * 0.28f, s * 0.26f, c);
}

void PaintSky(Painter& p, float w, float h) {
    // The clouds come before the plane, so it flies in front of them.
    Vertical(p, 0, 0, w, h, Hex(0x1c7ed6), Hex(0x9fd8ff));
    p.Glow(w * 0.15f, h * 0.15f, Unit(w, h) * 0.5f, Hex(0xfff6c9, 0.7f));
    const float s = Unit(w, h);
    Cloud(p, w * 0.2f, h * 0.8f, s * 0.6f);
    Cloud(p, w * 0.85f, h * 0.3f, s * 0.45f);
    Cloud(p, w * 0.65f, h * 0.9f, s * 0.5f);
    // The plane, nose to the right, climbing a little.
    const float x = w * 0.5f, y = h * 0.48f, k = s * 0.8f;
    // The wings lie on different sides of the body in the painting order: this one goes first and
    // the body hides its root, while the other is painted over the body. Sizes follow k, 0.8 of
    // the shorter side; the body is 0.84 k long, about 172 pixels in a 256-pixel icon.
    p.Polygon({x - k * 0.1f, y, x + k * 0.05f, y, x - k * 0.12f, y + k * 0.32f, x - k * 0.26f, y + k * 0.32f},
              Hex(0xd62f2f));   // lower wing
    p.Ellipse(x, y, k * 0.42f, k * 0.09f, Hex(0xf8f8f8));
    p.Polygon({x - k * 0.42f, y - k * 0.02f, x - k * 0.3f, y - k * 0.02f, x - k * 0.38f, y - k * 0.2f,
               x - k * 0.46f, y - k * 0.2f},
              Hex(0xd62f2f));   // tail
    p.Polygon({x - k * 0.1f, y, x + k * 0.05f, y, x - k * 0.05f, y - k * 0.26f, x - k * 0.18f, y - k * 0.26f},
              Hex(0xef4444));   // upper wing
    p.Ellipse(x + k * 0.18f, y - k * 0.04f, k * 0.07f, k * 0.04f, Hex(0x2b5d8a));   // window
    p.Rect(x + k * 0.41f, y - k * 0.14f, x + k * 0.44f, y + k * 0.14f, Hex(0x3a3a3a, 0.7f));   // propeller
    // The parcel it carries.
    p.RoundRect(x - k * 0.05f, y + k * 0.1f, x + k * 0.13f, y + k * 0.24f, k * 0.015f, Hex(0xc8893f));
    // The strap sits on the parcel's middle: the parcel spans -0.05 k to 0.13 k, so its centre is
    // at 0.04 k.
    p.Rect(x + k * 0.03f, y + k * 0.1f, x + k * 0.05f, y + k * 0.24f, Hex(0xf2d49b));
}

// ---- Pixel Kart Rally: go-karts under a chequered flag, red and yellow ----
void Kart(Painter& p, float x, float y, float s, Color body) {
    // The tyres come first so that the body covers their tops; the hubs come last so that it does
    // not cut into them.
    p.Ellipse(x - s * 0.3f, y + s * 0.16f, s * 0.13f, s * 0.13f, Hex(0x1a1a1a));
    p.Ellipse(x + s * 0.32f, y + s * 0.16f, s * 0.13f, s * 0.13f, Hex(0x1a1a1a));
    p.RoundRect(x - s * 0.48f, y - s * 0.08f, x + s * 0.5f, y + s * 0.12f, s * 0.08f, body);
    p.Rect(x - s * 0.52f, y - s * 0.16f, x - s * 0.4f, y - s * 0.04f, Hex(0x222222));   // spoiler
    p.Ellipse(x, y - s * 0.18f, s * 0.13f, s * 0.13f, Hex(0xffffff));                  // helmet
    p.Rect(x + s * 0.02f, y - s * 0.21f, x + s * 0.13f, y - s * 0.15f, Hex(0x2b2b2b));
    p.Ellipse(x - s * 0.3f, y + s * 0.16f, s * 0.05f, s * 0.05f, Hex(0xbdbdbd));
    p.Ellipse(x + s * 0.32f, y + s * 0.16f, s * 0.05f, s * 0.05f, Hex(0xbdbdbd));
}

void PaintKart(Painter& p, float w, float h) {
    Vertical(p, 0, 0, w, h * 0.6f, Hex(0xffd21f), Hex(0xff8a1f));
    // The flag: a waving chequer across the top.
    const float cell = Unit(w, h) * 0.08f;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col * cell < w; ++col) {
            // Columns repeat in fours with offsets 0, 1, 1, 0 times 0.3 of a cell, so pairs of
            // columns hang lower than their neighbours. The offset does not depend on the row, so
            // a column moves as one piece.
            const float wave = (col % 4 < 2 ? static_cast<float>(col % 2) : static_cast<float>(1 - col % 2)) * cell * 0.3f;
            const float x0 = static_cast<float>(col) * cell, y0 = static_cast<float>(row) * cell + wave;
            p.Rect(x0, y0, x0 + cell, y0 + cell, (row + col) % 2 ? Hex(0x111111) : Hex(0xfafafa));
        }
    // Track with red and white kerbs.
    Vertical(p, 0, h * 0.6f, w, h, Hex(0x55575c), Hex(0x2e3034));
    for (int i = 0; i * cell < w; ++i)
        p.Rect(static_cast<float>(i) * cell, h * 0.6f, static_cast<float>(i + 1) * cell, h * 0.6f + cell * 0.5f,
               i % 2 ? Hex(0xe02020) : Hex(0xffffff));
    const float s = Unit(w, h);
    // The far kart first: the nearer one is larger and overlaps it.
    Kart(p, w * 0.62f, h * 0.72f, s * 0.34f, Hex(0x2a62d9));
    Kart(p, w * 0.36f, h * 0.8f, s * 0.46f, Hex(0xe02020));
}

// ---- Tidal Tanks: cartoon tanks on a beach, green and sand ----
void Tank(Painter& p, float x, float y, float s, Color body, bool facingRight) {
    // Mirrors the parts that have a direction: the barrel points towards d and the turret's
    // highlight sits on the other side.
    const float d = facingRight ? 1.0f : -1.0f;
    p.RoundRect(x - s * 0.5f, y, x + s * 0.5f, y + s * 0.2f, s * 0.1f, Hex(0x3b3b32));   // tracks
    for (int i = 0; i < 5; ++i)
        p.Ellipse(x - s * 0.38f + static_cast<float>(i) * s * 0.19f, y + s * 0.1f, s * 0.06f, s * 0.06f, Hex(0x8d8d7a));
    p.RoundRect(x - s * 0.44f, y - s * 0.12f, x + s * 0.44f, y + s * 0.04f, s * 0.06f, body);
    const float muzzle = x + d * s * 0.58f;
    // Rect draws nothing when its left edge is right of its right edge, hence the min and max:
    // facing left with x = 100 and s = 50 the muzzle is at 71 and the barrel spans 71 to 100. The
    // turret comes after it and hides the end at the tank's centre.
    p.Rect(std::min(x, muzzle), y - s * 0.27f, std::max(x, muzzle), y - s * 0.2f, Mix(body, Hex(0x000000), 0.3f));   // barrel
    p.Ellipse(x, y - s * 0.18f, s * 0.22f, s * 0.14f, Mix(body, Hex(0xffffff), 0.15f));          // turret
    p.Ellipse(x - d * s * 0.06f, y - s * 0.22f, s * 0.05f, s * 0.03f, Hex(0xffffff, 0.6f));
}

void PaintTanks(Painter& p, float w, float h) {
    Vertical(p, 0, 0, w, h * 0.4f, Hex(0x7fd3ff), Hex(0xc9f0ff));
    Vertical(p, 0, h * 0.4f, w, h * 0.55f, Hex(0x27b08c), Hex(0x6fd6a8));
    for (int i = 0; i < 6; ++i) {
        // Six ellipses from edge to edge, 0.2 w apart and 0.24 w wide, so they overlap into one
        // line of foam. The sand is painted afterwards and covers their lower halves.
        const float x = static_cast<float>(i) * w / 5;
        p.Ellipse(x, h * 0.55f, w * 0.12f, h * 0.03f, Hex(0xffffff, 0.7f));   // surf
    }
    Vertical(p, 0, h * 0.55f, w, h, Hex(0xf2d59b), Hex(0xd9b26c));
    Lcg r(23);
    for (int i = 0; i < 30; ++i)
        p.Ellipse(r.Range(0, w), r.Range(h * 0.6f, h), Unit(w, h) * 0.01f, Unit(w, h) * 0.006f, Hex(0xb48a4a, 0.6f));
    const float s = Unit(w, h);
    // A palm at the side.
    p.Polygon({w * 0.06f, h, w * 0.1f, h, w * 0.16f, h * 0.35f, w * 0.13f, h * 0.35f}, Hex(0x8a5a2b));
    for (int i = 0; i < 5; ++i) {
        // Runs from -2 to 2. The square makes the outer leaves hang lower, by 0.06 s against 0.015
        // s for the next ones, so the crown droops evenly on both sides.
        const float a = static_cast<float>(i) - 2;
        p.Ellipse(w * 0.15f + a * s * 0.07f, h * 0.33f + (a * a) * s * 0.015f, s * 0.1f, s * 0.035f, Hex(0x2f8f3a));
    }
    // The two face each other, the far one smaller and higher up.
    Tank(p, w * 0.42f, h * 0.72f, s * 0.5f, Hex(0x4f9a3a), true);
    Tank(p, w * 0.8f, h * 0.62f, s * 0.3f, Hex(0xd68a2a), false);
}

// ---- Neon Runner: a runner against a neon city at night, purple and pink ----
void PaintNeon(Painter& p, float w, float h) {
    // The night sky fills the whole picture; the glow goes on before the houses so that they stand
    // dark against it.
    Vertical(p, 0, 0, w, h, Hex(0x14052e), Hex(0x5a136e));
    p.Glow(w * 0.5f, h * 0.62f, Unit(w, h) * 0.7f, Hex(0xff3fa4, 0.55f));
    Lcg r(7);
    for (float x = 0; x < w;) {
        // Houses are added until the right edge is reached. Their widths are 0.06 to 0.13 of the
        // picture, so 8 to 17 fit, and the last may run over the edge. Drawing them 2 pixels
        // narrower leaves a gap.
        const float bw = r.Range(0.06f, 0.13f) * w, top = r.Range(0.22f, 0.5f) * h;
        p.Rect(x, top, x + bw - 2, h * 0.72f, Hex(0x1d0b3d));
        p.Rect(x, top, x + bw - 2, top + 2, Hex(0x3ff0ff, 0.9f));
        // The windows lie on a grid in pixels, so a larger picture gets more of them rather than
        // larger ones. About 35 in 100 are lit, and a second number for the colour is drawn only
        // for those. The count of draws thus depends on the picture's size, and the skyline
        // differs between an icon and a banner.
        for (float wy = top + 8; wy < h * 0.7f; wy += 10)
            for (float wx = x + 5; wx < x + bw - 7; wx += 9)
                if (r.Next() < 0.35f) p.Rect(wx, wy, wx + 4, wy + 4, r.Next() < 0.5f ? Hex(0xff5fd2, 0.9f) : Hex(0x5ff7ff, 0.9f));
        x += bw;
    }
    Vertical(p, 0, h * 0.72f, w, h, Hex(0x2a0b4a), Hex(0x0b0217));
    for (int i = 1; i < 7; ++i) {
        // The squared index spreads the lines as they come closer: the first is at 0.728 h, the
        // second at 0.752 h and the fifth at 0.92 h.
        const float y = h * 0.72f + static_cast<float>(i * i) * h * 0.008f;
        p.Rect(0, y, w, y + 1.5f, Hex(0xff3fa4, 0.8f));
    }
    // The runner in mid-stride, lit from behind.
    const float s = Unit(w, h) * 0.55f, x = w * 0.5f, y = h * 0.5f;
    const Color body = Hex(0x05010c);
    // The cyan glow has to come before the body, which is almost black and would be lost against
    // the dark city without it.
    p.Glow(x, y, s * 0.6f, Hex(0x3ff0ff, 0.35f));
    p.Ellipse(x + s * 0.08f, y - s * 0.42f, s * 0.09f, s * 0.09f, body);
    p.Polygon({x - s * 0.05f, y - s * 0.3f, x + s * 0.12f, y - s * 0.3f, x + s * 0.06f, y + s * 0.05f, x - s * 0.08f, y + s * 0.05f}, body);
    p.Polygon({x, y, x + s * 0.08f, y, x + s * 0.3f, y + s * 0.22f, x + s * 0.22f, y + s * 0.5f, x + s * 0.15f, y + s * 0.48f,
               x + s * 0.2f, y + s * 0.25f},
              body);   // front leg
    p.Polygon({x - s * 0.06f, y, x + s * 0.03f, y + s * 0.04f, x - s * 0.15f, y + s * 0.28f, x - s * 0.38f, y + s * 0.3f,
               x - s * 0.36f, y + s * 0.24f, x - s * 0.18f, y + s * 0.2f},
              body);   // back leg
    // The arms leave the shoulders in opposite directions, this one forwards and up, the next back
    // and down.
    p.Polygon({x + s * 0.08f, y - s * 0.28f, x + s * 0.12f, y - s * 0.24f, x + s * 0.32f, y - s * 0.38f, x + s * 0.3f, y - s * 0.42f}, body);
    p.Polygon({x - s * 0.02f, y - s * 0.28f, x + s * 0.02f, y - s * 0.22f, x - s * 0.25f, y - s * 0.08f, x - s * 0.27f, y - s * 0.13f}, body);
}

// ---- Star Forge: a spaceship over a forge's sparks, deep blue and gold ----
void PaintForge(Painter& p, float w, float h) {
    Vertical(p, 0, 0, w, h, Hex(0x050c2e), Hex(0x14296b));
    Lcg r(5);
    for (int i = 0; i < 90; ++i) {
        // Star sizes are in pixels, not fractions, so the stars stay small points in a large
        // image.
        const float size = r.Range(0.6f, 1.8f);
        p.Ellipse(r.Range(0, w), r.Range(0, h), size, size, Hex(0xffffff, r.Range(0.4f, 1.0f)));
    }
    const float s = Unit(w, h);
    // The forge glowing at the bottom, throwing sparks.
    p.Glow(w * 0.5f, h * 1.02f, s * 0.65f, Hex(0xffb020, 0.85f));
    p.Ellipse(w * 0.5f, h * 1.02f, s * 0.42f, s * 0.16f, Hex(0xffe08a));
    for (int i = 0; i < 40; ++i) {
        // Sparks spread up to 0.45 s to each side of the middle and rise 0.05 s to 0.55 s from the
        // bottom edge. The ship is painted later and covers those behind it.
        const float x = w * 0.5f + r.Range(-0.45f, 0.45f) * s, y = h - r.Range(0.05f, 0.55f) * s;
        p.Glow(x, y, r.Range(2.0f, 5.0f), Hex(0xffd24a, 0.95f));
    }
    // The ship, nose up, gold plating.
    const float x = w * 0.5f, y = h * 0.46f, k = s * 0.75f;
    // Painted before the hull, so the flame shows only around and below the nozzle.
    p.Glow(x, y + k * 0.42f, k * 0.16f, Hex(0x63d2ff, 0.9f));   // engine glow
    p.Polygon({x, y - k * 0.45f, x + k * 0.12f, y - k * 0.1f, x + k * 0.12f, y + k * 0.3f, x - k * 0.12f, y + k * 0.3f,
               x - k * 0.12f, y - k * 0.1f},
              Hex(0xe8b53b));
    // The two fins are mirror images about x; a change to one needs the same change in the other.
    p.Polygon({x - k * 0.12f, y + k * 0.02f, x - k * 0.36f, y + k * 0.34f, x - k * 0.12f, y + k * 0.26f}, Hex(0xb8861e));
    p.Polygon({x + k * 0.12f, y + k * 0.02f, x + k * 0.36f, y + k * 0.34f, x + k * 0.12f, y + k * 0.26f}, Hex(0xb8861e));
    p.Polygon({x - k * 0.02f, y - k * 0.45f, x + k * 0.02f, y - k * 0.45f, x + k * 0.04f, y + k * 0.3f, x - k * 0.04f, y + k * 0.3f},
              Hex(0xfff0b8, 0.6f));   // highlight
    p.Ellipse(x, y - k * 0.12f, k * 0.06f, k * 0.09f, Hex(0x3aa8ff));
    p.Rect(x - k * 0.08f, y + k * 0.3f, x + k * 0.08f, y + k * 0.36f, Hex(0x6b4a12));
}

// ---- Brick Bounce: a ball bouncing off rainbow bricks ----
void PaintBricks(Painter& p, float w, float h) {
    Vertical(p, 0, 0, w, h, Hex(0x1e1b3a), Hex(0x3a2f6b));
    // One colour a row, indexed by the row number, so the list must be at least as long as the row
    // count in the loop.
    const unsigned rainbow[] = {0xff4d4d, 0xff9f3d, 0xffe14d, 0x5be37d, 0x4dc3ff, 0x8a6bff};
    const float bw = w / 8, bh = Unit(w, h) * 0.07f;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col) {
            // A fixed pattern instead of random numbers, the same at each size. It leaves out four
            // bricks, counted from 0: row 0 column 0, row 1 column 5, row 3 column 4 and row 5
            // column 3, where for example 5 × 7 + 3 × 3 = 44.
            if ((row * 7 + col * 3) % 11 == 0) continue;   // knocked out already
            // Bricks start 2 pixels into their cell and are 4 narrower than it, which leaves 4
            // pixels between columns; rows are 3 apart.
            const float x0 = static_cast<float>(col) * bw + 2, y0 = h * 0.06f + static_cast<float>(row) * (bh + 3);
            p.RoundRect(x0, y0, x0 + bw - 4, y0 + bh, bh * 0.2f, Hex(rainbow[row]));
            p.Rect(x0 + 3, y0 + 2, x0 + bw - 7, y0 + bh * 0.3f, Hex(0xffffff, 0.35f));
        }
    const float s = Unit(w, h);
    // The ball's trail and the ball.
    for (int i = 5; i >= 1; --i) {
        // Goes from the tail towards the ball, so fresher discs lie on top. They shrink and fade
        // with distance: at t = 0.2 the radius is 0.063 s and the alpha 0.2, at t = 0.8 they are
        // 0.042 s and 0.05.
        const float t = static_cast<float>(i) / 5;
        p.Ellipse(w * 0.56f - t * s * 0.28f, h * 0.6f + t * s * 0.2f, s * 0.07f * (1 - t * 0.5f), s * 0.07f * (1 - t * 0.5f),
                  Hex(0xffffff, 0.25f * (1 - t)));
    }
    p.Glow(w * 0.56f, h * 0.6f, s * 0.16f, Hex(0xfff2a8, 0.6f));
    p.Ellipse(w * 0.56f, h * 0.6f, s * 0.075f, s * 0.075f, Hex(0xffffff));
    p.Ellipse(w * 0.54f, h * 0.58f, s * 0.025f, s * 0.025f, Hex(0xdfe8ff));
    p.RoundRect(w * 0.5f - s * 0.22f, h * 0.88f, w * 0.5f + s * 0.22f, h * 0.88f + s * 0.05f, s * 0.025f, Hex(0xf25c9a));
}

// ---- Rushlane: the studio's own game, a car down a four-lane road at speed ----
void PaintRushlane(Painter& p, float w, float h) {
    const float horizon = h * 0.38f;
    Vertical(p, 0, 0, w, horizon, Hex(0xff7b39), Hex(0xffd17a));
    Vertical(p, 0, horizon, w, h, Hex(0x2a8c3f), Hex(0x145c26));
    const float cx = w * 0.5f;
    // The road is 0.08 w wide at the horizon and 1.24 w at the bottom, where it runs past both
    // edges and is cut by the canvas.
    p.Polygon({cx - w * 0.04f, horizon, cx + w * 0.04f, horizon, cx + w * 0.62f, h, cx - w * 0.62f, h}, Hex(0x3a3c42));
    // Three lines, at -1, 0 and 1, divide the road into four lanes; the middle one is yellow.
    for (int lane = -1; lane <= 1; ++lane) {
        const float l = static_cast<float>(lane);
        for (int i = 0; i < 6; ++i) {
            const float t0 = static_cast<float>(i) / 6 + 0.04f, t1 = t0 + 0.07f;
            // Squaring t gives the perspective: the dashes have equal steps in t but grow towards
            // the viewer. The first covers 0.0016 to 0.0121 of the way from the horizon to the
            // bottom, the last 0.763 to 0.890. The x positions use the same squares, so the side
            // lines stay straight, fanning from 0.02 w to 0.30 w off the centre.
            const float y0 = horizon + (h - horizon) * t0 * t0, y1 = horizon + (h - horizon) * t1 * t1;
            const float x0 = cx + l * w * 0.02f + l * w * 0.28f * t0 * t0, x1 = cx + l * w * 0.02f + l * w * 0.28f * t1 * t1;
            // Half widths in pixels, about 0.6 at the far end and 3.1 at the near one.
            const float hw0 = 0.5f + 3 * t0, hw1 = 0.5f + 3 * t1;
            p.Polygon({x0 - hw0, y0, x0 + hw0, y0, x1 + hw1, y1, x1 - hw1, y1}, Hex(lane == 0 ? 0xf2c530 : 0xffffff));
        }
    }
    // The player's car from behind.
    const float s = Unit(w, h) * 0.5f, y = h * 0.78f;
    // The shadow comes first, then body, roof and window, each over the last. Offsets come in
    // pairs around cx, which keeps the car symmetrical.
    p.Ellipse(cx, y + s * 0.22f, s * 0.62f, s * 0.08f, Hex(0x000000, 0.35f));
    p.RoundRect(cx - s * 0.55f, y - s * 0.12f, cx + s * 0.55f, y + s * 0.2f, s * 0.1f, Hex(0xd92b2b));
    p.RoundRect(cx - s * 0.38f, y - s * 0.38f, cx + s * 0.38f, y - s * 0.08f, s * 0.12f, Hex(0xb81f1f));
    p.RoundRect(cx - s * 0.3f, y - s * 0.33f, cx + s * 0.3f, y - s * 0.14f, s * 0.08f, Hex(0x24364f));
    p.Rect(cx - s * 0.5f, y - s * 0.02f, cx - s * 0.3f, y + s * 0.05f, Hex(0xff5050));
    p.Rect(cx + s * 0.3f, y - s * 0.02f, cx + s * 0.5f, y + s * 0.05f, Hex(0xff5050));
    p.Rect(cx - s * 0.5f, y + s * 0.2f, cx - s * 0.3f, y + s * 0.28f, Hex(0x151515));
    p.Rect(cx + s * 0.3f, y + s * 0.2f, cx + s * 0.5f, y + s * 0.28f, Hex(0x151515));
}

// Shared settings of the titles. Outline and shadow scale with the letters but stay at least 2
// pixels: 85-pixel text gets 5.95 and 5.1, while the minimum takes over below about 29 pixels for
// the outline and 33 for the shadow.
TitleStyle Style(float px, unsigned top, unsigned bottom, unsigned outline, float slant) {
    TitleStyle s;
    s.pixelSize = px;
    s.top = Hex(top);
    s.bottom = Hex(bottom);
    s.outline = Hex(outline);
    s.outlineWidth = std::max(2.0f, px * 0.07f);
    s.shadowOffset = std::max(2.0f, px * 0.06f);
    s.slant = slant;
    return s;
}

// These take only the size, so the table can hold the style while the picture's height sets the
// size later.
TitleStyle HarborTitle(float px) { return Style(px, 0xffffff, 0xffd36b, 0x0b4f5c, 0.18f); }
TitleStyle SkyTitle(float px) { return Style(px, 0xffffff, 0xcfe9ff, 0x1c5fb0, 0.0f); }
TitleStyle KartTitle(float px) { return Style(px, 0xfff35a, 0xff8a1f, 0x8a0d0d, 0.25f); }
TitleStyle TanksTitle(float px) { return Style(px, 0xd8ff8a, 0x4f9a3a, 0x2b2a14, 0.0f); }
TitleStyle NeonTitle(float px) { return Style(px, 0xffd1f2, 0xff3fa4, 0x3ff0ff, 0.2f); }
TitleStyle ForgeTitle(float px) { return Style(px, 0xfff3c4, 0xe8a81e, 0x0b1640, 0.0f); }
TitleStyle BricksTitle(float px) { return Style(px, 0xffffff, 0x8ad8ff, 0xf25c9a, 0.0f); }
TitleStyle RushTitle(float px) { return Style(px, 0xffffff, 0xffc14d, 0x7a1010, 0.22f); }

// The key becomes part of the file names and is what FindLook searches for, so renaming one also
// means changing the places that spell it out.
const PromoLook kLooks[] = {
    {"HarborDrift", "Harbor Drift", PaintHarbor, HarborTitle, 0x0b4f5c},
    {"SkyCourier", "Sky Courier", PaintSky, SkyTitle, 0x1c5fb0},
    {"PixelKart", "Pixel Kart Rally", PaintKart, KartTitle, 0x8a0d0d},
    {"TidalTanks", "Tidal Tanks", PaintTanks, TanksTitle, 0x6b5a2a},
    {"NeonRunner", "Neon Runner", PaintNeon, NeonTitle, 0xff3fa4},
    {"StarForge", "Star Forge", PaintForge, ForgeTitle, 0xe8b53b},
    {"BrickBounce", "Brick Bounce", PaintBricks, BricksTitle, 0xf25c9a},
    {"Rushlane", "Rushlane", PaintRushlane, RushTitle, 0x7a1010},
};
}  // namespace

// The pointer leads into the static table and stays valid for the whole run; count is overwritten
// with its length.
const PromoLook* Looks(size_t& count) {
    count = std::size(kLooks);
    return kLooks;
}

// Needs an exact match, including case, and returns null when there is none.
const PromoLook* FindLook(const std::string& key) {
    for (const PromoLook& l : kLooks)
        if (l.key == key) return &l;
    return nullptr;
}

void PaintDefaultScene(Painter& p, float w, float h) {
    Vertical(p, 0, 0, w, h, Hex(0x2b2d6e), Hex(0x7b3fa0));
    Lcg r(3);
    for (int i = 0; i < 40; ++i) p.Glow(r.Range(0, w), r.Range(0, h), r.Range(2, 5), Hex(0xffffff, 0.8f));
    const float s = Unit(w, h) * 0.7f, x = w * 0.5f, y = h * 0.52f;
    p.Glow(x, y, s * 0.7f, Hex(0x9fe0ff, 0.35f));
    // The grips and the bar between them share one colour, so they merge into a single controller
    // shape.
    p.Ellipse(x - s * 0.32f, y + s * 0.08f, s * 0.2f, s * 0.22f, Hex(0xeef1f7));
    p.Ellipse(x + s * 0.32f, y + s * 0.08f, s * 0.2f, s * 0.22f, Hex(0xeef1f7));
    p.RoundRect(x - s * 0.4f, y - s * 0.16f, x + s * 0.4f, y + s * 0.16f, s * 0.14f, Hex(0xeef1f7));
    // Two crossed bars around x - 0.26 s make the direction pad; the four buttons sit around x +
    // 0.3 s on the other side.
    p.Rect(x - s * 0.34f, y - s * 0.03f, x - s * 0.18f, y + s * 0.03f, Hex(0x3a3d52));
    p.Rect(x - s * 0.29f, y - s * 0.08f, x - s * 0.23f, y + s * 0.08f, Hex(0x3a3d52));
    p.Ellipse(x + s * 0.22f, y - s * 0.02f, s * 0.035f, s * 0.035f, Hex(0xff4d6d));
    p.Ellipse(x + s * 0.3f, y + s * 0.05f, s * 0.035f, s * 0.035f, Hex(0x4dc3ff));
    p.Ellipse(x + s * 0.3f, y - s * 0.09f, s * 0.035f, s * 0.035f, Hex(0x5be37d));
    p.Ellipse(x + s * 0.38f, y - s * 0.02f, s * 0.035f, s * 0.035f, Hex(0xffe14d));
}

void PaintPlaceholder(Painter& p, float w, float h) {
    p.RoundRect(w * 0.04f, h * 0.04f, w * 0.96f, h * 0.96f, w * 0.2f, Hex(0x3a7bd5));
    // A sheen that fades from the top to nothing at half height. Samples just past the middle get
    // a negative alpha, which Shade skips.
    p.Shade(w * 0.04f, h * 0.04f, w * 0.96f, h * 0.5f, [&](float, float y) { return Hex(0xffffff, 0.2f * (1 - y / (h * 0.5f))); });
    // Box, then lid, then ribbon: each covers the one before, and the ribbon runs over both.
    p.RoundRect(w * 0.24f, h * 0.42f, w * 0.76f, h * 0.8f, w * 0.04f, Hex(0xff6b6b));
    p.RoundRect(w * 0.2f, h * 0.32f, w * 0.8f, h * 0.45f, w * 0.04f, Hex(0xff8787));
    p.Rect(w * 0.46f, h * 0.32f, w * 0.54f, h * 0.8f, Hex(0xffe066));
    p.Ellipse(w * 0.41f, h * 0.27f, w * 0.09f, h * 0.06f, Hex(0xffe066));
    p.Ellipse(w * 0.59f, h * 0.27f, w * 0.09f, h * 0.06f, Hex(0xffe066));
}

void PaintClose(Painter& p, float w, float h) {
    // At 90 × 92 the radius is 41.4, which leaves room for the shadow: its lower edge reaches 91.5
    // and its right edge 88.9.
    const float r = std::min(w, h) * 0.46f, cx = w * 0.5f, cy = h * 0.5f;
    p.Ellipse(cx + r * 0.06f, cy + r * 0.1f, r, r, Hex(0x000000, 0.35f));
    p.Ellipse(cx, cy, r, r, Hex(0xffffff));
    // The smaller red disc leaves a white ring 0.16 r wide.
    p.Ellipse(cx, cy, r * 0.84f, r * 0.84f, Hex(0xd93636));
    const float a = r * 0.42f, t = r * 0.13f;
    // The cross is two separate bars, because in a single outline the even-odd rule could leave a
    // hole where they meet.
    p.Polygon({cx - a, cy - a + t, cx - a + t, cy - a, cx + a, cy + a - t, cx + a - t, cy + a}, Hex(0xffffff));
    p.Polygon({cx + a - t, cy - a, cx + a, cy - a + t, cx - a + t, cy + a, cx - a, cy + a - t}, Hex(0xffffff));
}
