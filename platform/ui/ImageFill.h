#pragma once
// The shapes of a filled image: the part of a rectangle that a fill of some amount
// covers, as polygons that are star-shaped around their first vertex (ready for fans).
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"

class ImageFill {
public:
    using Polygon = std::vector<Vector2>;

    static std::vector<Polygon> Polygons(const Rect& r, Image::FillMethod method, int origin, float amount,
                                         bool clockwise);
    // The largest rectangle of the sprite's aspect inside `r`, kept at the pivot's side.
    static Rect PreserveAspect(const Rect& r, Vector2 spriteSize, Vector2 pivot);

private:
    // The wedge of `r` seen from `centre` between `startDeg` and `startDeg + sweepDeg`
    // (counter-clockwise for a positive sweep).
    static Polygon Wedge(const Rect& r, Vector2 centre, float startDeg, float sweepDeg);
};
