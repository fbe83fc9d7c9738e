// The game's icon: a badge with see-through corners at every size the desktop asks for,
// painted the same every time.
#include <gtest/gtest.h>

#include "tools/appicon/AppIcon.h"

TEST(AppIcon, ABadgeWithClearCornersAtEverySize) {
    for (int size : {16, 32, 48, 256}) {
        const std::vector<uint8_t> rgba = PaintAppIcon(size);
        ASSERT_EQ(rgba.size(), static_cast<size_t>(size) * size * 4) << size;
        auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * size + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << size;
        EXPECT_EQ(alpha(size - 1, size - 1), 0) << size;
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << size;
        EXPECT_EQ(alpha(size / 2, size / 8), 255) << size;   // the sky is filled too
        EXPECT_EQ(rgba, PaintAppIcon(size)) << size;
    }
}
