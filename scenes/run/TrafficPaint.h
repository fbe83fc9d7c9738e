#pragma once
// Repaints the run's pooled traffic in the map's colours. The templates are shared by
// every map, so the paint goes onto materials of this scene, one per template, and the
// templates keep their own.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

class TrafficPaint : public Behaviour {
public:
    // One colour per template, in the order the pool was given them.
    std::vector<Color> colors;

    // The pool is filled while the run scene starts; the first frame finds it full.
    void Update() override;

private:
    bool done_ = false;
};
