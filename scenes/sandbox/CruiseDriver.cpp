/*
 * Moves the object along its own forward axis each frame and turns the wheels by the distance
 * covered.
 */
#include "scenes/sandbox/CruiseDriver.h"

#include "platform/core/Time.h"

void CruiseDriver::Update() {
    float step = speed * Time::deltaTime();
    transform()->Translate(Vector3::forward() * step, Space::Self);
    // Rolling without slip: the angle is distance over radius, so 0.35 m on a 0.35 m wheel gives
    // one radian, about 57.3 degrees. A radius of zero or less leaves the wheels still instead of
    // dividing by it.
    float degrees = wheelRadius > 0 ? step / wheelRadius * Mathf::Rad2Deg : 0.0f;
    for (auto& w : wheels)
        if (w) w->Rotate(Vector3::up(), degrees, Space::Self);
}
