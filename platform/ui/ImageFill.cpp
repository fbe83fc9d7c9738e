#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/math/Mathf.h"

namespace {
Vector2 Direction(float deg) { return {std::cos(deg * Mathf::Deg2Rad), std::sin(deg * Mathf::Deg2Rad)}; }

// Where a ray from a point inside (or on the edge of) `r` leaves it.
Vector2 Exit(const Rect& r, Vector2 from, Vector2 dir) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kEps = 1e-6f;
    float tx = dir.x > kEps ? (r.xMax() - from.x) / dir.x : dir.x < -kEps ? (r.xMin() - from.x) / dir.x : kInf;
    float ty = dir.y > kEps ? (r.yMax() - from.y) / dir.y : dir.y < -kEps ? (r.yMin() - from.y) / dir.y : kInf;
    float t = std::max(0.0f, std::min(tx, ty));
    return from + dir * t;
}

// Degrees of travel from `start` to `deg` in the sweep's direction, in [0, 360).
float Travel(float start, float deg, float sign) { return Mathf::Repeat((deg - start) * sign, 360.0f); }

Rect Part(const Rect& r, bool horizontal, bool fromFar, float amount) {
    Rect p = r;
    if (horizontal) {
        p.width = r.width * amount;
        if (fromFar) p.x = r.xMax() - p.width;
    } else {
        p.height = r.height * amount;
        if (fromFar) p.y = r.yMax() - p.height;
    }
    return p;
}

ImageFill::Polygon Corners(const Rect& r) {
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
}
}  // namespace

ImageFill::Polygon ImageFill::Wedge(const Rect& r, Vector2 centre, float startDeg, float sweepDeg) {
    float sign = sweepDeg >= 0 ? 1.0f : -1.0f;
    float sweep = std::fabs(sweepDeg);
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 c : Corners(r)) {
        Vector2 d = c - centre;
        if (d.sqrMagnitude() < 1e-8f) continue;   // the centre itself is a corner
        float travel = Travel(startDeg, std::atan2(d.y, d.x) * Mathf::Rad2Deg, sign);
        if (travel > 1e-3f && travel < sweep - 1e-3f) corners.push_back({travel, c});
    }
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Polygon p{centre, Exit(r, centre, Direction(startDeg))};
    for (auto& [travel, c] : corners) p.push_back(c);
    p.push_back(Exit(r, centre, Direction(startDeg + sweepDeg)));
    return p;
}

std::vector<ImageFill::Polygon> ImageFill::Polygons(const Rect& r, Image::FillMethod method, int origin,
                                                    float amount, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f || r.width <= 0 || r.height <= 0) return {};
    using M = Image::FillMethod;
    if (method == M::Horizontal || method == M::Vertical)
        return {Corners(Part(r, method == M::Horizontal, origin == 1, amount))};
    if (amount >= 1.0f) return {Corners(r)};

    // Radial fills sweep angles in the image's own 0..1 square, so a quarter of a wide
    // image still ends in its corner. Clockwise on a y-up screen is decreasing angles.
    float dir = clockwise ? -1.0f : 1.0f;
    origin = ((origin % 4) + 4) % 4;
    const Rect unit{0, 0, 1, 1};
    Polygon wedge;
    switch (method) {
        case M::Radial90: {
            // Centred on the origin corner; the quarter spans the corner's diagonal ±45°.
            static constexpr float kDiagonal[4] = {45, -45, -135, 135};   // BL, TL, TR, BR
            static constexpr Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            wedge = Wedge(unit, kCorner[origin], kDiagonal[origin] - dir * 45.0f, dir * 90.0f * amount);
            break;
        }
        case M::Radial180: {
            // Centred on the origin edge; the half spans the edge's inward normal ±90°.
            static constexpr float kInward[4] = {90, 0, -90, 180};   // bottom, left, top, right
            static constexpr Vector2 kMid[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            wedge = Wedge(unit, kMid[origin], kInward[origin] - dir * 90.0f, dir * 180.0f * amount);
            break;
        }
        case M::Radial360: {
            static constexpr float kStart[4] = {-90, 0, 90, 180};   // bottom, right, top, left
            wedge = Wedge(unit, {0.5f, 0.5f}, kStart[origin], dir * 360.0f * amount);
            break;
        }
        default: return {};
    }
    for (Vector2& p : wedge) p = {r.x + p.x * r.width, r.y + p.y * r.height};
    return {wedge};
}

Rect ImageFill::PreserveAspect(const Rect& r, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = spriteSize.x / spriteSize.y, rectRatio = r.width / r.height;
    Rect out = r;
    if (spriteRatio > rectRatio) {
        out.height = r.width / spriteRatio;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteRatio;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}
