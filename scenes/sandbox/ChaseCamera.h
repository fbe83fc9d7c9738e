#pragma once
// Follows a target from behind and above, easing towards its place so the view does not
// jolt, and looks a little ahead of the target.
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

class ChaseCamera : public Behaviour {
public:
    Ref<Transform> target;
    Vector3 offset{0, 3.0f, -7.5f};     // in the target's frame
    Vector3 lookAhead{0, 1.0f, 6.0f};   // in the target's frame
    float stiffness = 6.0f;             // per second; higher follows tighter

    void Start() override;
    void LateUpdate() override;

private:
    void Follow(float blend);
};
