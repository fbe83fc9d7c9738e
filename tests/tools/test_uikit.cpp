// The UI kit as the build draws it: the same bytes every time, the file on disk is what the
// generator draws, every icon has a shape, the four button states look different (the
// keyboard's selection most of all), and the speedometer's marks sit where the needle points.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"
#include "tools/uikit/DialGeometry.h"
#include "tools/uikit/Kit.h"

namespace {
const std::filesystem::path kKit = std::filesystem::path(RUSHLANE_ASSET_GEN_DIR) / "UI";

// Built on the first call and shared by the tests after that, so the drawing is done once. The
// font file is set before the sprites are gathered and drawn.
const uk::Atlas& Drawn() {
    static const uk::Atlas atlas = [] {
        uk::SetFontFile(RUSHLANE_UIKIT_FONT);
        return uk::BuildAtlas(uk::Sprites());
    }();
    return atlas;
}

struct Px {
    int r, g, b, a;
};
// Takes a point in kit units from the sprite's top left corner, scales it to pixels and drops the
// fraction. The point must lie inside the sprite, or a neighbour in the atlas is read instead.
Px At(const uk::Atlas& atlas, const uk::AtlasEntry& e, float ux, float uy) {
    const int x = e.x + static_cast<int>(ux * uk::kScale), y = e.y + static_cast<int>(uy * uk::kScale);
    const uint8_t* p = &atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Pixels of one sprite, row by row.
std::vector<uint8_t> PixelsOf(const uk::Atlas& atlas, const std::string& name) {
    // A name that is not in the atlas makes at() throw, which fails the test that asked for it.
    const uk::AtlasEntry& e = atlas.entries.at(name);
    std::vector<uint8_t> out;
    for (int y = e.y; y < e.y + e.h; ++y) {
        // Rows of the atlas are wider than the sprite, so each row is cut out on its own: skip y
        // whole atlas rows, then x pixels, at 4 bytes a pixel.
        const auto row = atlas.rgba.begin() + (static_cast<long>(y) * atlas.width + e.x) * 4;
        out.insert(out.end(), row, row + e.w * 4);
    }
    return out;
}

// Counts pixels that are more than half opaque. Alpha is the fourth byte of each pixel, hence the
// start at 3.
int Opaque(const std::vector<uint8_t>& px) {
    int n = 0;
    for (size_t i = 3; i < px.size(); i += 4) n += px[i] > 128;
    return n;
}
}  // namespace

TEST(UiKit, DrawingTwiceGivesTheSameBytesAndTheBuiltFilesAreThatDrawing) {
    // Set here as well, so the font check does not depend on another test having called Drawn
    // first.
    uk::SetFontFile(RUSHLANE_UIKIT_FONT);
    ASSERT_TRUE(uk::FontLoaded());
    // A fresh build, not the shared one, or the comparison would be of an atlas with itself.
    const uk::Atlas again = uk::BuildAtlas(uk::Sprites());
    EXPECT_EQ(again.rgba, Drawn().rgba);
    EXPECT_EQ(uk::IndexJson(again), uk::IndexJson(Drawn()));

    std::ifstream png(kKit / "kit.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    // The picture is compared after decoding, pixel by pixel, while the index below must match as
    // text, byte for byte.
    auto onDisk = Texture2D::FromBytes(bytes);
    ASSERT_TRUE(onDisk) << "the build writes " << (kKit / "kit.png");
    ASSERT_EQ(onDisk->width(), Drawn().width);
    ASSERT_EQ(onDisk->height(), Drawn().height);
    EXPECT_TRUE(onDisk->rgba() == Drawn().rgba);
    std::ifstream index(kKit / "kit.json", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>()),
              uk::IndexJson(Drawn()));
}

TEST(UiKit, SpritesDoNotOverlapInTheAtlas) {
    const auto& entries = Drawn().entries;
    for (auto a = entries.begin(); a != entries.end(); ++a)
        for (auto b = std::next(a); b != entries.end(); ++b) {
            const auto& p = a->second;
            const auto& q = b->second;
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Touching edges count as apart: a sprite at x 0 with width 10 may have a neighbour
            // starting at x 10.
            const bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
            EXPECT_TRUE(apart) << a->first << " and " << b->first;
        }
}

TEST(UiKit, EveryIconHasAShapeThatFillsAFairPartOfItsSquare) {
    for (const auto& [name, e] : Drawn().entries) {
        if (name.rfind("icon_", 0) != 0) continue;
        // For a 48 × 48 icon the area is 2304, so its ink must be more than 192 and less than 1728
        // pixels.
        const int area = e.w * e.h;
        const int ink = Opaque(PixelsOf(Drawn(), name));
        EXPECT_GT(ink, area / 12) << name << " is nearly blank";
        EXPECT_LT(ink, area * 3 / 4) << name << " is a filled square";
    }
}

TEST(UiKit, TheFourButtonStatesDifferAndSelectedWearsADarkAndWhiteRing) {
    for (const char* style : {"amber", "sky", "go", "stop"}) {
        const std::string base = std::string("btn_") + style + "_";
        const char* states[] = {"normal", "pressed", "selected", "disabled"};
        // Starting j after i compares each of the six pairs of states once.
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                EXPECT_NE(PixelsOf(Drawn(), base + states[i]), PixelsOf(Drawn(), base + states[j]))
                    << base << states[i] << " and " << states[j];
        // Just outside the face, at the middle of the left edge: clear when normal; white,
        // then dark further out, when selected (so it reads on light and dark alike).
        const auto& normal = Drawn().entries.at(base + "normal");
        const auto& selected = Drawn().entries.at(base + "selected");
        // The height is in pixels while At takes kit units, so it is divided by the scale first.
        // The point sits a little above the middle.
        const float y = static_cast<float>(normal.h) / uk::kScale * 0.45f;
        const Px off = At(Drawn(), normal, 4.5f, y);
        const Px white = At(Drawn(), selected, 5.0f, y);
        const Px dark = At(Drawn(), selected, 3.0f, y);
        EXPECT_LT(off.a, 100) << base;
        EXPECT_GT(white.a, 200) << base;
        // The smallest channel being bright means all three are, which is white and not merely a
        // strong colour. The dark test below uses the largest channel for the same reason.
        EXPECT_GT(std::min({white.r, white.g, white.b}), 220) << base;
        EXPECT_GT(dark.a, 200) << base;
        EXPECT_LT(std::max({dark.r, dark.g, dark.b}), 90) << base;
    }
}

TEST(UiKit, TheDialsMarksSitAtTheNeedlesAnglesForTheirSpeeds) {
    using namespace uk::dial;
    const uk::AtlasEntry& dial = Drawn().entries.at("dial");
    // The sample points below are worked out in kit units from the pivot, so the sprite has to be
    // exactly the dial's width at the kit's scale for them to land on the marks.
    ASSERT_EQ(dial.w, static_cast<int>(kWidth * uk::kScale));
    const float r = kTickOuter - 4;   // inside every mark, minor ones too
    auto pixelAt = [&](float kmh) {
        // AngleOf gives degrees, and cos and sin want radians. The sine is subtracted because rows
        // count downwards while angles turn upwards.
        const float a = AngleOf(kmh) * 3.14159265f / 180.0f;
        return At(Drawn(), dial, kPivotX + r * std::cos(a), kPivotY - r * std::sin(a));
    };
    for (float v = 0; v <= kFullSpeed; v += kMinorStep) {
        const Px mark = pixelAt(v);
        EXPECT_GT(std::min({mark.r, mark.g, mark.b}), 170) << "a white mark at " << v << " km/h";
        // The last mark has nothing after it, so there is no gap to look at. Elsewhere the point
        // halfway to the next mark must be darker; the limits of 170 and 150 leave a band between
        // a mark and a gap that satisfies neither.
        if (v + kMinorStep <= kFullSpeed) {
            const Px between = pixelAt(v + kMinorStep * 0.5f);
            EXPECT_LT(std::min({between.r, between.g, between.b}), 150) << "no mark at " << v + 5 << " km/h";
        }
    }
}
