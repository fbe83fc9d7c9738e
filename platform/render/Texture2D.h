#pragma once
// A picture in memory (RGBA8, row 0 at the top). The renderer uploads it to the GPU
// when its version changes, so CPU edits need an Apply().
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class Texture2D : public Asset {
public:
    Texture2D(int width, int height, Color fill = Color::clear());

    // The largest picture decoded: no side past kMaxSide, no more than kMaxPixels in all
    // (64 MB of RGBA). Larger ones are refused from their header, before any decoding.
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

    // Decodes PNG, JPEG, BMP, TGA or GIF bytes; null when the bytes are not a picture
    // (or one past the limits above).
    static std::shared_ptr<Texture2D> FromBytes(const std::vector<uint8_t>& bytes);
    // Replaces size and pixels from encoded bytes; false (and unchanged) on bad bytes.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    // Encodes as PNG.
    std::vector<uint8_t> EncodeToPNG() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }
    const std::vector<uint8_t>& rgba() const { return pixels_; }
    std::vector<uint8_t>& rgba() { return pixels_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // A 1×1 white texture shared by untextured draws.
    static const std::shared_ptr<Texture2D>& white();

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

// A region of a texture with a pivot, as UI images and promotion icons use it.
class Sprite : public Asset {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }                 // in texture pixels, y from the top
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return ppu_; }
    // Texture coordinates of the rect (0..1, v from the top).
    Rect uv() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float ppu_ = 100;
};
