#pragma once
// A texture (or a region of it) stretched over the rectangle: downloaded promotion art,
// render targets.
#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void texture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
    // The region shown, in texture coordinates (0..1, v from the top like Sprite::uv()).
    Rect uvRect() const { return uvRect_; }
    void uvRect(Rect r) { uvRect_ = r; }

    // Sizes the rectangle to the shown region's pixels.
    void SetNativeSize() override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};
