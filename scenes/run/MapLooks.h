#pragma once
// The level design of each run scene, one file each (Play0.cpp … Play3.cpp).
#include "scenes/run/MapLook.h"

MapLook Play0Look();
MapLook Play1Look();
MapLook Play2Look();
MapLook Play3Look();
