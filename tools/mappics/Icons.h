#pragma once
// The small pictures of the map selection, painted on transparent squares: a coin, a
// padlock, the play mark of a video advertisement, and the slatted roller door that
// covers a locked map.
#include <cstdint>
#include <vector>

// Each RGBA8 rows from the top, `size` × `size` (the door `width` × `height`).
std::vector<uint8_t> PaintCoin(int size);
std::vector<uint8_t> PaintLock(int size);
std::vector<uint8_t> PaintVideo(int size);
std::vector<uint8_t> PaintShutter(int width, int height);
