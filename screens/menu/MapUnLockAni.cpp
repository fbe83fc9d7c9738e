/*
 * Resizes the two lock halves frame by frame once Show is called, from the sizes Start recorded,
 * then disables itself.
 */
#include "screens/menu/MapUnLockAni.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kRate = 2.0f;   // the door opens in 1 / kRate seconds
}

void MapUnLockAni::Start() {
    if (UpRectTransform) tempUp = UpRectTransform->sizeDelta();
    if (DownRectTransform) tempDown = DownRectTransform->sizeDelta();
}

void MapUnLockAni::Update() {
    if (!show) return;
    timer += kRate * Time::deltaTime();
    // Clamped so the last frame lands exactly: an upper height of 100 passes 66.65 at t = 0.5 and
    // ends at 33.3.
    const float t = Mathf::Clamp01(timer);
    if (UpRectTransform) UpRectTransform->sizeDelta({tempUp.x, tempUp.y + (kOpenHeight - tempUp.y) * t});
    if (DownRectTransform) DownRectTransform->sizeDelta({tempDown.x, tempDown.y * (1 - t)});
    if (timer > 1) {
        show = false;
        enabled(false);
    }
}
