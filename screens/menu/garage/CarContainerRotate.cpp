/*
 * Scales the turn by frame time, so the speed does not depend on the frame rate.
 */
#include "screens/menu/garage/CarContainerRotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void CarContainerRotate::Update() { transform()->Rotate(Vector3::up(), speed * Time::deltaTime(), Space::Self); }
