#include "platform/render/Layers2DPass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "platform/render/DrawList2D.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLTextureCache.h"

namespace {
static_assert(sizeof(Vertex2D) == 8 * sizeof(float), "Vertex2D uploads as it is");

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
const char* kFragment = R"(#version 330 core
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
}  // namespace

Layers2DPass::Layers2DPass(GLTextureCache& textures)
    : textures_(textures), program_(std::make_unique<GLProgram>(kVertex, kFragment)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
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

void Layers2DPass::Draw(const DrawList2D& list, int width, int height) {
    if (list.commands.empty() || width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    glUniform2f(program_->Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_->Uniform("uTex"), 0);
    glBindVertexArray(vao_);
    // Fresh storage each frame so the driver never waits on last frame's draws.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)), list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)), list.indices.data(), GL_STREAM_DRAW);
    for (const DrawCommand2D& cmd : list.commands) {
        if (cmd.indexCount == 0 || static_cast<size_t>(cmd.firstIndex) + cmd.indexCount > list.indices.size()) continue;
        if (cmd.clip.width > 0) {
            // Window pixels are top-down, GL's scissor bottom-up; round outwards.
            int x0 = static_cast<int>(std::floor(cmd.clip.x)), x1 = static_cast<int>(std::ceil(cmd.clip.xMax()));
            int y0 = static_cast<int>(std::floor(cmd.clip.y)), y1 = static_cast<int>(std::ceil(cmd.clip.yMax()));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glUniform1i(program_->Uniform("uBottomUp"), textures_.Bind(cmd.texture, 0) ? 1 : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(cmd.firstIndex) * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}
