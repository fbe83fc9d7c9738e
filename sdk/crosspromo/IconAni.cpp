/*
 * Scales the icon along a repeating curve.
 */
#include "sdk/crosspromo/IconAni.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void IconAni::Start() {
    curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    startScale = transform()->localScale();
}

void IconAni::Update() {
    // With the defaults, curve 0 gives scale 1 and curve 1 gives 0.92.
    transform()->localScale(startScale * (maxSize - (maxSize - minSize) * curve.Evaluate(curTime)));
    curTime += Time::unscaledDeltaTime();
    // Subtracting keeps the overshoot: 1.03 becomes 0.03.
    if (curTime >= loopTime) curTime -= loopTime;
}
