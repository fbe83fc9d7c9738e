#pragma once
// A picture of one map painted from its look, as a player sees the road from behind the
// car: the sky with its sun or moon, the skyline of its kind of country, the verges, the
// four-lane road running to the horizon, the props beside it and a little of its traffic.
// The map tiles use a portrait picture and the loader a landscape one; both come from here.
#include <cstdint>
#include <vector>

struct MapLook;

// RGBA8 rows from the top, `width` × `height` pixels.
std::vector<uint8_t> PaintMapPicture(const MapLook& look, int width, int height);
