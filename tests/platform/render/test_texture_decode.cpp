// Decoding pictures from untrusted bytes: a header may claim any size in a few bytes, and
// the decoder would make up the missing pixels, so the size is judged before decoding.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Texture2D.h"

namespace {
// An uncompressed 32-bit TGA header for `w` × `h`, followed by `pixels` BGRA pixels.
std::vector<uint8_t> Tga(int w, int h, int pixels) {
    std::vector<uint8_t> b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8),
                              static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8), 32, 8};
    for (int i = 0; i < pixels; ++i) b.insert(b.end(), {10, 20, 30, 255});
    return b;
}
}  // namespace

TEST(TextureDecodeTest, RefusesPicturesPastTheLimitsFromTheirHeader) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        // A 39-byte GIF claiming 14338 × 24889: the decoder would ask for gigabytes.
        {"gif header", {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02,
                        0x00, 0xa6, 0x2c, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x7c, 0x51, 0x00,
                        0x02, 0x00, 0xa6, 0x2c, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x7c, 0x51}},
        {"too many pixels", Tga(4097, 4096, 1)},
    };
    for (const Case& c : cases) {
        Texture2D t(2, 2);
        EXPECT_FALSE(t.LoadImage(c.bytes)) << c.what;
        EXPECT_EQ(t.width(), 2) << c.what;
        EXPECT_EQ(Texture2D::FromBytes(c.bytes), nullptr) << c.what;
    }
    // A caller's own bound on the sides is judged from the header too.
    EXPECT_EQ(Texture2D::FromBytes(Tga(65, 1, 65), 64), nullptr);
    EXPECT_NE(Texture2D::FromBytes(Tga(64, 1, 64), 64), nullptr);
}

TEST(TextureDecodeTest, DecodesPicturesWithinTheLimits) {
    // A long side is fine while the pixels stay within the limit.
    auto wide = Texture2D::FromBytes(Tga(8192, 1, 8192));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->width(), 8192);
    auto small = Texture2D::FromBytes(Tga(3, 2, 6));
    ASSERT_NE(small, nullptr);
    auto png = Texture2D::FromBytes(small->EncodeToPNG());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 3);
    EXPECT_EQ(png->height(), 2);
    EXPECT_EQ(png->rgba(), small->rgba());
}
