/*
 * Publishes each frame's real time step in a static value that readers fetch through DeltaTime.
 */
#include "screens/anim/TimeZO.h"

#include "platform/ads/AdScreen.h"
#include "platform/core/Time.h"

void TimeZO::Update() {
    double now = Time::realtimeSinceStartupAsDouble();
    deltaTime_ = AdScreen::OpenCount() > 0 ? 0.0f : static_cast<float>(now - static_cast<double>(lastTime));
    // Moves on even under an advertisement, so the time spent there does not arrive as one jump
    // afterwards.
    lastTime = static_cast<float>(now);
}
