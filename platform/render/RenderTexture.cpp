#include "platform/render/RenderTexture.h"

#include <algorithm>

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depthBits),
      texture_(std::make_shared<Texture2D>(1, 1)) {}

void RenderTexture::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}
