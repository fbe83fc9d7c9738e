/*
 * Binds textures for drawing, uploading through the cache on demand. Bind looks for an alias
 * first, so a proxy with a rendered picture is never uploaded; otherwise the asset's version and
 * sampling modes decide whether its copy is still good.
 */
#include "platform/render/GLTextureCache.h"

#include <epoxy/gl.h>

namespace {
void Upload(const Texture2D& t, unsigned& id) {
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed bytes, so no row padding may be assumed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba().data());
    bool mips = t.filterMode == FilterMode::Trilinear;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    GLint mag = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // Only trilinear textures have mipmaps; the others must use a filter that reads level 0 alone.
    GLint min = mips ? GL_LINEAR_MIPMAP_LINEAR : mag;
    GLint wrap = t.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

GLTextureCache::GLTextureCache()
    : cache_([](const Texture2D& t, Gpu& g) { Upload(t, g.id); },
             [](Gpu& g) {
                 if (g.id) glDeleteTextures(1, &g.id);
                 g.id = 0;
             }) {}

bool GLTextureCache::Bind(const std::shared_ptr<Texture2D>& texture, int unit) {
    const auto& t = texture ? texture : Texture2D::white();
    // Comes before Get because an upload binds its texture too, and would otherwise disturb
    // another unit.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (auto it = aliases_.find(t.get()); it != aliases_.end()) {
        glBindTexture(GL_TEXTURE_2D, it->second);
        return true;
    }
    // The filter and wrap fields are part of what an upload sets, so they count as the version.
    uint64_t version = t->version() * 8 + static_cast<uint64_t>(t->filterMode) * 2 + static_cast<uint64_t>(t->wrapMode);
    glBindTexture(GL_TEXTURE_2D, cache_.Get(t, version).id);
    return false;
}
