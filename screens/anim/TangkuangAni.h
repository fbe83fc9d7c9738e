#pragma once
// The continue offer's countdown, on real time because the run is frozen behind it: the
// pop-up grows from nothing in 0.25 s while a clock ticks, then its fill drains over 3 s;
// at the end the ticking stops, the component disables itself and calls `action`.
// Without `action` it stays where it ended (full size, empty fill). It starts over each
// time it is enabled or its object is shown.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Image;

class TangkuangAni : public MonoBehaviour {
public:
    std::function<void()> action;   // set by the owning screen before showing
    float timer = 0;
    Ref<Image> img;                 // scene data: the draining fill

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
