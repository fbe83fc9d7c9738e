/*
 * Draws the 2D list onto the default framebuffer in command order. Draw uploads the vertices
 * unchanged, has Cull pick the triangles worth drawing into indices_, uploads those, and then
 * issues one draw call for each command whose span isn't empty. It switches between the textured
 * and plain programs as commands require, and ends with scissor, blending and the vertex array
 * off, while depth test and culling stay disabled.
 */
#include "platform/render/Layers2DPass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "platform/render/DrawList2D.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLTextureCache.h"

namespace {
// Two position, two uv and four colour floats with no padding, which lets Draw copy the vertex
// vector as raw bytes.
static_assert(sizeof(Vertex2D) == 8 * sizeof(float), "Vertex2D uploads as it is");

// Maps top-down pixels to clip space, flipping y: on an 800 x 600 screen, pixel (200, 150) becomes
// (-0.5, 0.5).
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";
// Plain-colour commands (panels, bars) use a build that samples nothing: a software
// rasteriser pays for the texture fetch on every pixel, white texture or not.
const char* kFragmentTextured = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform bool uBottomUp;
out vec4 outColor;
void main() {
    vec2 uv = uBottomUp ? vec2(vUv.x, 1.0 - vUv.y) : vUv;
    outColor = texture(uTex, uv) * vColor;
}
)";
const char* kFragmentPlain = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";
}  // namespace

Layers2DPass::Layers2DPass(GLTextureCache& textures)
    : textures_(textures),
      textured_(std::make_unique<GLProgram>(kVertex, kFragmentTextured)),
      plain_(std::make_unique<GLProgram>(kVertex, kFragmentPlain)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Bound while vao_ is, so the vertex array keeps it and Draw needn't bind it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    auto attrib = [](GLuint loc, GLint n, size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<const void*>(offset));
    };
    attrib(0, 2, offsetof(Vertex2D, position));
    attrib(1, 2, offsetof(Vertex2D, uv));
    attrib(2, 4, offsetof(Vertex2D, color));
    glBindVertexArray(0);
}

Layers2DPass::~Layers2DPass() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Spans stay parallel to the commands: spans_[c] belongs to commands[c], even when nothing of it
// is kept.
void Layers2DPass::Cull(const DrawList2D& list) {
    indices_.clear();
    spans_.assign(list.commands.size(), Span{});
    auto visible = [&list](uint32_t i) { return i < list.vertices.size() && list.vertices[i].color.a > 0.0f; };
    for (size_t c = 0; c < list.commands.size(); ++c) {
        const DrawCommand2D& cmd = list.commands[c];
        // A command reaching past the index list keeps its empty span and is skipped by Draw. The
        // sum is widened so that it can't wrap at 32 bits.
        if (static_cast<size_t>(cmd.firstIndex) + cmd.indexCount > list.indices.size()) continue;
        spans_[c].first = indices_.size();
        const uint32_t* tri = list.indices.data() + cmd.firstIndex;
        for (uint32_t k = 0; k + 2 < cmd.indexCount; k += 3, tri += 3) {
            bool inRange = tri[0] < list.vertices.size() && tri[1] < list.vertices.size() && tri[2] < list.vertices.size();
            // One corner with some alpha is enough to keep a triangle, since alpha is interpolated
            // across it.
            if (inRange && (visible(tri[0]) || visible(tri[1]) || visible(tri[2]))) indices_.insert(indices_.end(), tri, tri + 3);
        }
        spans_[c].count = indices_.size() - spans_[c].first;
    }
}

void Layers2DPass::Draw(const DrawList2D& list, int width, int height) {
    if (list.commands.empty() || width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so an opaque target stays opaque: 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    plain_->Use();
    glUniform2f(plain_->Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    textured_->Use();
    glUniform2f(textured_->Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(textured_->Uniform("uTex"), 0);
    // Matches the last Use above; the loop changes program only when a command needs the other
    // one.
    const GLProgram* current = textured_.get();
    glBindVertexArray(vao_);
    // Fresh storage each frame so the driver never waits on last frame's draws.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)), list.vertices.data(), GL_STREAM_DRAW);
    Cull(list);
    // Goes into ibo_ through the bound vertex array.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(), GL_STREAM_DRAW);
    for (size_t c = 0; c < list.commands.size(); ++c) {
        const DrawCommand2D& cmd = list.commands[c];
        const Span& span = spans_[c];
        if (span.count == 0) continue;
        if (cmd.clip.width > 0) {
            // Window pixels are top-down, GL's scissor bottom-up; round outwards.
            int x0 = static_cast<int>(std::floor(cmd.clip.x)), x1 = static_cast<int>(std::ceil(cmd.clip.xMax()));
            // With height 600, a clip from y 10.5 to 50.2 rounds to 10 and 51, so the scissor
            // starts at 549 and is 41 high.
            int y0 = static_cast<int>(std::floor(cmd.clip.y)), y1 = static_cast<int>(std::ceil(cmd.clip.yMax()));
            glEnable(GL_SCISSOR_TEST);
            // A negative size is a GL error, hence the floor at zero.
            glScissor(x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            // The previous command's scissor would otherwise still apply.
            glDisable(GL_SCISSOR_TEST);
        }
        GLProgram* program = cmd.texture ? textured_.get() : plain_.get();
        if (program != current) {
            current = program;
            program->Use();
        }
        // Set for each textured command, as neighbours may differ in row order. textured_ is in
        // use by now, which glUniform1i relies on.
        if (cmd.texture) glUniform1i(textured_->Uniform("uBottomUp"), textures_.Bind(cmd.texture, 0) ? 1 : 0);
        // The last argument is a byte offset: a span starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(span.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(span.first * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}
