// The promotion pictures the build painted: every one the games, the defaults and the feed
// name is there, decodes (PNG and JPEG alike) at its size, is a picture rather than a fill,
// icons have the rounded, shadowed shape of a store icon, and painting again gives the
// same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"
#include "tools/promoart/PromoArt.h"

namespace {
std::vector<uint8_t> ReadGenerated(const std::string& path) {
    std::ifstream in(std::filesystem::path(RUSHLANE_ASSET_GEN_DIR) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> BuildList() {
    std::vector<std::string> names;
    std::stringstream s(RUSHLANE_PROMO_PICTURES);
    for (std::string n; std::getline(s, n, ',');) names.push_back(n);
    return names;
}

uint8_t Alpha(const Texture2D& t, int x, int y) {
    return t.rgba()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4 + 3];
}

TEST(PromoArt, EveryNamedPictureIsThereAtItsSizeAndIsNotAFill) {
    const std::vector<PromoArtFile> files = PromoArtFiles();
    std::vector<std::string> painted;
    for (const PromoArtFile& f : files) painted.push_back(f.path);
    std::set<std::string> names(painted.begin(), painted.end());
    const std::vector<std::string> built = BuildList();
    // The build waits for exactly what the painter writes.
    EXPECT_EQ(names, std::set<std::string>(built.begin(), built.end()));
    EXPECT_EQ(names.size(), painted.size());
    for (const char* game : {"HarborDrift", "SkyCourier", "PixelKart", "TidalTanks", "NeonRunner", "Rushlane"})
        for (const char* kind : {"Icon", "Image"})
            EXPECT_TRUE(names.count(std::string("SelfAds/Image/") + game + kind + ".png")) << game << kind;
    for (const char* name : {"SelfAds/Image/DefaultIcon.png", "SelfAds/Image/DefaultImage1.png", "SelfAds/Image/DefaultImage2.png",
                             "QbAds/Placeholder.png", "QbAds/Close.png", "Services/StarForgeIcon.png",
                             "Services/BrickBounceImage.jpg"})
        EXPECT_TRUE(names.count(name)) << name;

    for (const PromoArtFile& f : files) {
        SCOPED_TRACE(f.path);
        auto tex = Texture2D::FromBytes(ReadGenerated(f.path));
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->width(), f.width);
        EXPECT_EQ(tex->height(), f.height);
        std::set<uint32_t> colours;
        for (size_t i = 0; i < tex->rgba().size(); i += 4 * 7) {
            const uint8_t* p = &tex->rgba()[i];
            colours.insert(static_cast<uint32_t>(p[0] >> 3) << 10 | static_cast<uint32_t>(p[1] >> 3) << 5 | (p[2] >> 3));
        }
        EXPECT_GT(colours.size(), f.width * f.height > 150 * 150 ? 40u : 10u);
        if (f.path.find("Icon.") != std::string::npos) {
            const int s = tex->width();
            EXPECT_EQ(Alpha(*tex, 0, 0), 0);            // rounded corner
            EXPECT_EQ(Alpha(*tex, s / 2, s / 2), 255);  // solid face
            const int below = s - s * 45 / 1000;          // under the face, over the shadow
            EXPECT_GT(Alpha(*tex, s / 2, below), 0);
            EXPECT_LT(Alpha(*tex, s / 2, below), 255);
        }
    }
}

TEST(PromoArt, PaintingAgainGivesTheBuildsBytes) {
    // The small pictures and one of each encoder: the rest take the same code paths.
    for (const PromoArtFile& f : PromoArtFiles()) {
        if (f.width * f.height > 256 * 256 && f.path.find(".jpg") == std::string::npos) continue;
        SCOPED_TRACE(f.path);
        EXPECT_EQ(Encode(f), ReadGenerated(f.path));
    }
}
}  // namespace
