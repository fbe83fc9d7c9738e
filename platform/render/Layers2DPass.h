#pragma once
// Draws the frame's 2D list over the window (GL backend): textured triangles with
// per-vertex colour in window pixels, straight (not premultiplied) alpha blending, and
// each command's clip rect as a scissor. Triangles whose corners are all fully clear
// (invisible hit areas, faded-out panels) change no pixel and are left out, as a
// software rasteriser would still blend every pixel they cover.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class DrawList2D;
class GLProgram;
class GLTextureCache;

class Layers2DPass {
public:
    explicit Layers2DPass(GLTextureCache& textures);
    ~Layers2DPass();
    void Draw(const DrawList2D& list, int width, int height);

private:
    struct Span {
        size_t first = 0, count = 0;   // in indices_
    };
    // Fills indices_ with the list's triangles that show, one span per command.
    void Cull(const DrawList2D& list);

    GLTextureCache& textures_;
    std::unique_ptr<GLProgram> textured_, plain_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<uint32_t> indices_;
    std::vector<Span> spans_;
};
