/*
 * Redraws a source texture over the viewport, blending each pixel between its grey value and its
 * own colour. The caller binds the target framebuffer and sets the viewport; Draw leaves depth
 * test, culling and blending off.
 */
#include "platform/render/ColorGradePass.h"

#include <epoxy/gl.h>

#include "platform/render/GLProgram.h"

namespace {
// One triangle that covers the viewport; positions come from the vertex index.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// At saturation 0.5 pure red has luma 0.299 and becomes (0.65, 0.15, 0.15). Alpha is always
// written as 1.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform float uSaturation;
out vec4 outColor;
void main() {
    vec4 c = texture(uSource, vUv);
    float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    outColor = vec4(mix(vec3(luma), c.rgb, uSaturation), 1.0);
}
)";
}  // namespace

ColorGradePass::ColorGradePass() : program_(std::make_unique<GLProgram>(kVertex, kFragment)) {
    // Holds no attributes, but a core profile refuses to draw without a bound vertex array.
    glGenVertexArrays(1, &vao_);
}

ColorGradePass::~ColorGradePass() { glDeleteVertexArrays(1, &vao_); }

void ColorGradePass::Draw(unsigned source, float saturation) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform1i(program_->Uniform("uSource"), 0);
    glUniform1f(program_->Uniform("uSaturation"), saturation);
    glBindVertexArray(vao_);
    // Vertex indices 0, 1, 2 give corners (-1, -1), (3, -1), (-1, 3).
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}
