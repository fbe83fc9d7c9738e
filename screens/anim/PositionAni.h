#pragma once
// Slides a button in along x from its home position: `x` × `positionAc`(progress) away
// from home. Time runs at three times game time, so the delay lasts `delay` / 3 s and the
// slide `aniTime` / 3 s; during the delay the curve is read at negative times. The
// component disables itself when the slide is over.
#include "platform/core/Behaviour.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

class PositionAni : public MonoBehaviour {
public:
    float delay = 0;            // scene data
    float timer = 0;
    float aniTime = 1;
    AnimationCurve positionAc;  // scene data
    Vector3 pos;                // home local position
    float x = 0;                // scene data: slide distance along x

    // Takes the current local position as home.
    void Init();
    void Show();
    void HideAni();

    void Update() override;

private:
    void Place(float t);
};
