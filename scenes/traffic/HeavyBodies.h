#pragma once
// The long vehicles of the traffic: a lorry (cab with a wind deflector and a box body on a
// chassis) and a coach (window band, pillars, big windscreen, destination sign). Baked
// like a car body, one mesh per look: Paint is the livery the maps repaint, Roof the
// parts in a colour of their own (the lorry's box, the coach's roof).
#include "scenes/cars/CarBody.h"

namespace HeavyBodies {
// Length, half width, top and wheel radius are the template's; axles at the given z.
const BodyMeshes& Lorry(float length, float halfWidth, float top, float frontAxle, float rearAxle);
const BodyMeshes& Coach(float length, float halfWidth, float top, float frontAxle, float rearAxle);
}  // namespace HeavyBodies
