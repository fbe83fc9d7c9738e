// Resampling a picture in place: bilinear blends neighbours from the first source pixel
// on, nearest repeats them, and a picture large enough to be split over threads gives the
// same rows as the rule.
#include <gtest/gtest.h>

#include "bridge/TextureScale.h"
#include "platform/render/Texture2D.h"

namespace {
std::vector<int> Reds(const Texture2D& t, int y = 0) {
    std::vector<int> out;
    for (int x = 0; x < t.width(); ++x) out.push_back(t.rgba()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4]);
    return out;
}

Texture2D Ramp(int width, int height) {
    Texture2D t(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) t.rgba()[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4] = static_cast<uint8_t>(x * 200 / std::max(1, width - 1));
    return t;
}

TEST(TextureScale, BilinearAndNearestOnASmallCase) {
    Texture2D t = Ramp(2, 1);
    TextureScale::Bilinear(t, 4, 2);
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(t.height(), 2);
    EXPECT_EQ(Reds(t, 0), (std::vector<int>{0, 50, 100, 150}));
    EXPECT_EQ(Reds(t, 1), Reds(t, 0));

    Texture2D n = Ramp(2, 1);
    TextureScale::Point(n, 4, 1);
    EXPECT_EQ(Reds(n), (std::vector<int>{0, 0, 200, 200}));

    Texture2D down = Ramp(5, 1);   // 0 50 100 150 200
    TextureScale::Bilinear(down, 2, 1);
    EXPECT_EQ(Reds(down), (std::vector<int>{0, 100}));
}

TEST(TextureScale, ALargePictureSplitOverThreadsFollowsTheSameRule) {
    Texture2D t = Ramp(5, 3);
    TextureScale::Bilinear(t, 800, 600);
    const std::vector<int> first = Reds(t, 0);
    for (int y : {1, 150, 299, 300, 450, 599}) EXPECT_EQ(Reds(t, y), first) << y;
    // x · 4 / 800 source pixels in, 50 a pixel.
    for (int x : {0, 100, 399, 799}) EXPECT_EQ(first[static_cast<size_t>(x)], static_cast<int>(x * 4.0f / 800 * 50 + 0.5f)) << x;
}
}  // namespace
