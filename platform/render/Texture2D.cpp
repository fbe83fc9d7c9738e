/*
 * Keeps pictures in memory as tightly packed RGBA8, converts them from and to file formats with
 * stb_image, and describes sprites as regions of them. Each texture is at least 1×1, and its pixel
 * vector holds width × height × 4 bytes. LoadImage and Reinitialize raise the version themselves,
 * while SetPixel and Fill leave that to the caller's Apply.
 */
#include "platform/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

namespace {
// Clamps first, since converting an out-of-range float to a byte is undefined. Adding 0.5 rounds
// to nearest: 0.5 gives 128 and 1.0 gives 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

// The pixel count is computed from width_ and height_, so those must stay declared before pixels_
// in the class.
Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    Fill(fill);
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(const std::vector<uint8_t>& bytes) {
    auto t = std::make_shared<Texture2D>(1, 1);
    return t->LoadImage(bytes) ? t : nullptr;
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(const std::vector<uint8_t>& bytes, int maxSide) {
    int w = 0, h = 0;
    // Limits each side by the size in the header; LoadImage still applies its limit on total
    // pixels.
    if (!ReadSize(bytes, w, h) || w > maxSide || h > maxSide) return nullptr;
    return FromBytes(bytes);
}

bool Texture2D::ReadSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    // stb takes the length as an int, so larger buffers are refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    int n = 0;
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &n) != 0;
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    Apply();
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    // The product of the sides is taken in 64 bits, because 65536 × 65536 would overflow an int
    // and could slip under the limit.
    int w = 0, h = 0, n = 0;
    // A small file may claim a huge picture: refuse it before decoding allocates for it.
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n) || w <= 0 || h <= 0 ||
        static_cast<int64_t>(w) * h > kMaxDecodedPixels)
        return false;
    // The final 4 makes stb deliver RGBA whatever the file holds; n only reports the original
    // channel count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return false;
    // Members change only from here on, after decoding has succeeded, so a failed load leaves the
    // old picture intact.
    width_ = w;
    height_ = h;
    pixels_.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    Apply();
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    // stb hands the encoded bytes to the callback, which appends them to `out`. If encoding fails,
    // the result is empty.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            auto* p = static_cast<uint8_t*>(data);
            v->insert(v->end(), p, p + size);
        },
        &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
}

// Coordinates outside the picture read the nearest edge pixel, whereas SetPixel ignores them. In a
// picture 10 wide, (2,1) starts at byte (1 × 10 + 2) × 4 = 48.
Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture2D::Fill(Color c) {
    uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + static_cast<long>(i));
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
    static auto w = std::make_shared<Texture2D>(1, 1, Color::white());
    return w;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->ppu_ = pixelsPerUnit;
    s->name = s->texture_->name;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    // The size must be read before the texture pointer is moved away in the next line.
    Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), r);
}

// A rect at (64,0) of 32×32 in a 128×64 texture gives (0.5, 0, 0.25, 0.5).
Rect Sprite::uv() const {
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}
