#pragma once
// Ad sizes of the advertising SDK, in density-independent pixels.
#include <cstdint>
#include <string>

class AdSize {
public:
    constexpr AdSize(int32_t width, int32_t height) : width_(width), height_(height) {}

    // The standard banner (320×50) and the medium rectangle (300×250).
    static const AdSize Banner;
    static const AdSize MediumRectangle;

    constexpr int32_t Width() const { return width_; }
    constexpr int32_t Height() const { return height_; }
    // "Banner", "MediumRectangle", or "<w>x<h>" for any other size.
    std::string Name() const;

    constexpr bool operator==(const AdSize&) const = default;

private:
    int32_t width_;
    int32_t height_;
};
