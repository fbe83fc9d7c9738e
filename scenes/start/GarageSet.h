#pragma once
// The garage's 3D set: a dark studio with a glossy floor, a curved backdrop with light
// strips, a key light, a turntable carrying the car's anchor, the orbit camera and the
// camera of the idle tour. The screen wires its widgets to what this returns.
#include "platform/core/GameObject.h"

class CameraRotate;
class CarContainerRotate;
class GarageTour;

struct GarageSetParts {
    CameraRotate* cameraRotate = nullptr;
    GarageTour* tour = nullptr;               // built hidden
    CarContainerRotate* turntable = nullptr;
    GameObject* carContainer = nullptr;       // the turntable's object: what InputRotate spins
    GameObject* CarPos = nullptr;             // the car model's anchor
};

namespace GarageSet {
GarageSetParts Build();
}
