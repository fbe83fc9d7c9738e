#pragma once
// An off-screen picture a camera renders into (the rear-view mirror). To show it, use
// texture() wherever a Texture2D goes (a material's main texture, a UI image): the
// renderer binds the rendered picture in its place. The stand-in's pixels stay blank on
// the CPU side; headless runs never fill it.
#include <memory>

#include "platform/render/Texture2D.h"

class RenderTexture : public Asset {
public:
    RenderTexture(int width, int height, int depthBits = 24);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    // Changes the size; the GPU side follows on the next render.
    void SetSize(int width, int height);
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

private:
    int width_, height_, depth_;
    std::shared_ptr<Texture2D> texture_;
};
