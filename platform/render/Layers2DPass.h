#pragma once
// Draws the frame's 2D list over the window (GL backend): textured triangles with
// per-vertex colour in window pixels, straight (not premultiplied) alpha blending, and
// each command's clip rect as a scissor.
#include <memory>

class DrawList2D;
class GLProgram;
class GLTextureCache;

class Layers2DPass {
public:
    explicit Layers2DPass(GLTextureCache& textures);
    ~Layers2DPass();
    void Draw(const DrawList2D& list, int width, int height);

private:
    GLTextureCache& textures_;
    std::unique_ptr<GLProgram> program_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
};
