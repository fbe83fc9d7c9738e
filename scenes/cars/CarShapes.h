#pragma once
// The body of every car the game draws: the player's cars by car id (a motorbike id has
// none), the four traffic saloons and the police car.
#include <cstdint>

#include "scenes/cars/CarShape.h"

namespace CarShapes {
// The body of player car `carId`; null for a motorbike or an id without a car.
const CarShape* Player(int32_t carId);
// Traffic: a five-door hatchback, an estate, a low coupe and an open roadster.
const CarShape& Hatchback();
const CarShape& Estate();
const CarShape& Coupe();
const CarShape& Roadster();
// The patrol car: a long saloon.
const CarShape& Patrol();
}  // namespace CarShapes
