#pragma once
// The pulse of a promotion icon: its scale dips from maxSize to minSize and back once per
// loopTime seconds of real time, so it beats on while the game's time stands still.
#include "platform/core/Behaviour.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

class IconAni : public Behaviour {
public:
    float maxSize = 1;
    float minSize = 0.92f;
    float loopTime = 1;   // seconds of real time per beat

    void Start() override;
    void Update() override;

private:
    float curTime = 0;
    AnimationCurve curve;   // a smooth bump: 0 at both ends, 1 halfway
    Vector3 startScale{1, 1, 1};
};
