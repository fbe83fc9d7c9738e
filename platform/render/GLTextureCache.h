#pragma once
// GPU textures for Texture2D assets (uploaded when the version changes) and the pictures
// that stand in for a RenderTexture's texture(). Rows go up as stored (row 0 first), so
// uploaded textures are top-down in GL terms while rendered ones are bottom-up; Bind says
// which, and the shaders flip v to match.
#include <memory>
#include <unordered_map>

#include "platform/render/GpuCache.h"
#include "platform/render/Texture2D.h"

class GLTextureCache {
public:
    GLTextureCache();
    // Binds the texture (white when null) to the unit; true when it is bottom-up.
    bool Bind(const std::shared_ptr<Texture2D>& texture, int unit);
    // The rendered picture `tex` stands in for `proxy` until Unalias.
    void Alias(const Texture2D* proxy, unsigned tex) { aliases_[proxy] = tex; }
    void Unalias(const Texture2D* proxy) { aliases_.erase(proxy); }
    void Sweep() { cache_.Sweep(); }
    size_t size() const { return cache_.size(); }

private:
    struct Gpu {
        unsigned id = 0;
    };
    GpuCache<Texture2D, Gpu> cache_;
    std::unordered_map<const Texture2D*, unsigned> aliases_;
};
