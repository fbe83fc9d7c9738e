/*
 * Derives size, turn and opacity from one clock, so nothing builds up between frames and a replay
 * needs only the timer at 0. OnEnable poses at once, so the first frame does not show the faded
 * end of the last burst.
 */
#include "screens/run/CoinBurst.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Graphic.h"
#include "screens/anim/TimeZO.h"

void CoinBurst::OnEnable() {
    timer = 0;
    Pose();
}

void CoinBurst::Update() {
    timer += TimeZO::DeltaTime();
    if (timer >= kLength) {
        gameObject()->SetActive(false);
        return;
    }
    Pose();
}

void CoinBurst::Pose() {
    const float k = std::clamp(timer / kLength, 0.0f, 1.0f);
    // Halfway through, grow is 0.75 and the scale 1.025; it ends at 1.25.
    const float grow = 1.0f - (1.0f - k) * (1.0f - k);   // fast out, slow in
    transform()->localScale(Vector3::one() * (0.35f + 0.9f * grow));
    transform()->localEulerAngles({0, 0, -40.0f * k});
    if (auto* g = GetComponent<Graphic>()) {
        Color c = g->color();
        // Opaque for the first 60 percent, then down evenly: k = 0.8 gives 0.5.
        c.a = k < 0.6f ? 1.0f : 1.0f - (k - 0.6f) / 0.4f;
        g->color(c);
    }
}
