#pragma once
// How a surface looks: named colours and floats ("_Color" is the main colour), an
// optional main texture with its tiling, and the render queue. A material is a shared
// asset: every renderer holding the same pointer shows every change at once (painting
// one car of a template paints them all). Copy it with Clone() for a separate look.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Resources.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Texture2D;

enum class RenderQueue : int { Background = 1000, Geometry = 2000, AlphaTest = 2450, Transparent = 3000, Overlay = 4000 };

class Material : public Asset {
public:
    explicit Material(Color color = Color::white());
    static std::shared_ptr<Material> Create(Color color = Color::white(), const std::string& name = "");
    std::shared_ptr<Material> Clone() const;

    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    // Unset colours read as clear (0, 0, 0, 0).
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    Color color() const { return GetColor("_Color"); }
    void color(Color c) { SetColor("_Color", c); }

    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void mainTexture(std::shared_ptr<Texture2D> t) { mainTexture_ = std::move(t); }
    Vector2 mainTextureScale() const { return scale_; }
    void mainTextureScale(Vector2 s) { scale_ = s; }
    Vector2 mainTextureOffset() const { return offset_; }
    void mainTextureOffset(Vector2 o) { offset_ = o; }

    // Queues from 2500 up draw after the opaque ones, back to front, alpha blended.
    int renderQueue() const { return renderQueue_; }
    void renderQueue(int q) { renderQueue_ = q; }
    void renderQueue(RenderQueue q) { renderQueue_ = static_cast<int>(q); }
    bool transparent() const { return renderQueue_ >= 2500; }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 scale_{1, 1}, offset_{0, 0};
    int renderQueue_ = static_cast<int>(RenderQueue::Geometry);
};
