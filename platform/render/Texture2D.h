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

    // Pictures decoded from bytes hold at most this many pixels.
    static constexpr int64_t kMaxDecodedPixels = 4096 * 4096;

    // Decodes PNG, JPEG, BMP, TGA or GIF bytes; null when the bytes are not a picture or
    // hold more than kMaxDecodedPixels.
    static std::shared_ptr<Texture2D> FromBytes(const std::vector<uint8_t>& bytes);
    // The same, refusing before decoding a picture wider or higher than `maxSide` pixels (a
    // small file can claim a huge picture).
    static std::shared_ptr<Texture2D> FromBytes(const std::vector<uint8_t>& bytes, int maxSide);
    // The size an encoded picture claims; false when the bytes are not a picture.
    static bool ReadSize(const std::vector<uint8_t>& bytes, int& width, int& height);
    // Replaces size and pixels from encoded bytes; false (and unchanged) on bad bytes.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    // Encodes as PNG.
    std::vector<uint8_t> EncodeToPNG() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    // A new size (each side at least 1); the pixels are cleared to transparent.
    void Reinitialize(int width, int height);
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
    // The edges a sliced image keeps unstretched, in texture pixels: left, bottom, right,
    // top (x, y, width, height of the Rect). Zero: the sprite stretches whole.
    Rect border() const { return border_; }
    void border(Rect b) { border_ = b; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Rect border_;
    Vector2 pivot_;
    float ppu_ = 100;
};
