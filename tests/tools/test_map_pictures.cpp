// The painted map pictures: each looks like its own map (its sky above the horizon, its
// asphalt and lines down the middle of the road, its verge at the sides), the four are
// told apart, and painting again gives the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "scenes/run/MapLooks.h"
#include "tools/mappics/MapPicture.h"

namespace {
constexpr int kW = 90, kH = 120;

Color At(const std::vector<uint8_t>& rgba, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

float Distance(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

TEST(MapPictures, EachMapIsPaintedFromItsOwnLookAndTheSameEveryTime) {
    const std::vector<std::function<MapLook()>> looks = {Play0Look, Play1Look, Play2Look, Play3Look};
    std::vector<std::vector<uint8_t>> pictures;
    for (size_t id = 0; id < looks.size(); ++id) {
        SCOPED_TRACE(id);
        const MapLook look = looks[id]();
        std::vector<uint8_t> pic = PaintMapPicture(look, kW, kH);
        ASSERT_EQ(pic.size(), static_cast<size_t>(kW * kH * 4));
        EXPECT_EQ(pic, PaintMapPicture(look, kW, kH)) << "deterministic";
        EXPECT_EQ(At(pic, 0, 0).a, 1.0f) << "opaque";

        // Near the bottom: road in the middle (asphalt, or a lane line), verge beside it.
        const Color road = At(pic, kW / 2 - kW / 8, kH - 3), verge = At(pic, 1, kH * 3 / 4);
        EXPECT_LT(Distance(road, look.asphalt), Distance(road, look.verge));
        EXPECT_LT(Distance(verge, look.verge), Distance(verge, look.asphalt));
        // The top of the picture is the map's sky.
        EXPECT_LT(Distance(At(pic, kW / 8, 1), look.sky), 0.05f);
        for (const auto& other : pictures) EXPECT_NE(pic, other);
        pictures.push_back(pic);
    }
}
}  // namespace
