#pragma once
// The game's own icon: a badge with a road running into the distance and a red car
// seen from behind on it, painted at any size.
#include <cstdint>
#include <vector>

// RGBA8 rows from the top, `size` × `size`.
std::vector<uint8_t> PaintAppIcon(int size);
