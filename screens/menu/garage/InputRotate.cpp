/*
 * Turns rotateObj each frame by `speed`, which drags set and time wears down. A press stops the
 * spin, each drag event replaces the speed, and a release leaves the last one to run on.
 */
#include "screens/menu/garage/InputRotate.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"

void InputRotate::Update() {
    const float dt = Time::deltaTime();
    // Each frame takes off the share dt of the speed, so 30 falls to about 11 after one second.
    // The cap at 1 keeps a very long frame from reversing the spin.
    speed = Mathf::Lerp(speed, 0.0f, std::min(dt, 1.0f));
    if (rotateObj) rotateObj->Rotate(Vector3::up(), speed * dt, Space::Self);
}

void InputRotate::OnPointerDown(PointerEventData& eventData) {
    speed = 0;
    lastPos = eventData.position;
    up = false;
}

void InputRotate::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void InputRotate::OnDrag(PointerEventData& eventData) {
    const Vector2 p = eventData.position;
    // The whole distance sets the size but x alone the sign: a move of (−3, 4) gives +5 with f =
    // 1, a move of (3, 4) gives −5.
    speed = (p - lastPos).magnitude() * f;
    if (p.x > lastPos.x) speed = -speed;
    lastPos = p;
}

void InputRotate::OnPointerUp(PointerEventData&) { up = true; }
