/*
 * Compiles one shader source into two GL programs, with and without a texture, and feeds them
 * values at three rates: per camera, per material and per object. Begin writes the camera, light
 * and fog values into both programs and leaves the textured one in use. SetMaterial switches
 * program when needed and records it in current_, and Model writes to whichever program current_
 * names. The order for drawing is Begin, then SetMaterial, then Model, because uniforms belong to
 * one program and glUniform calls reach only the one in use.
 */
#include "platform/render/LitProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/render/GLProgram.h"
#include "platform/render/Matrix4x4.h"

namespace {
// Only the normal is normalised here, so uToLight must arrive with unit length. Fog uses the
// length of the view-space position, the true distance from the eye and not the depth along the
// view axis.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormalMatrix;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogRamp;   // factor = (distance - x) * y + z
uniform vec4 uColor;
uniform vec3 uEmission;
#ifdef TEXTURED
uniform vec4 uUvTransform;   // scale xy, offset zw
uniform bool uBottomUp;
out vec3 vLight;
out vec2 vUv;
#else
out vec3 vColor;
#endif
out float vFog;
void main() {
    vec4 eye = uView * (uModel * vec4(aPos, 1.0));
    gl_Position = uProj * eye;
    float diffuse = max(dot(normalize(uNormalMatrix * aNormal), uToLight), 0.0);
    vec3 light = uAmbient + uLightColor * diffuse;
    vFog = (length(eye.xyz) - uFogRamp.x) * uFogRamp.y + uFogRamp.z;
#ifdef TEXTURED
    vLight = light;
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    // Mesh v runs up the picture; uploaded pictures are stored top row first.
    vUv = uBottomUp ? uv : vec2(uv.x, 1.0 - uv.y);
#else
    vColor = uColor.rgb * light + uEmission;
#endif
}
)";
// Emission is added after the light is applied, so neither the light nor the texture dims it. Fog
// blends the colour alone; alpha passes through unchanged.
const char* kFragment = R"(
uniform vec4 uColor;
uniform vec3 uFogColor;
#ifdef TEXTURED
uniform sampler2D uTex;
uniform vec3 uEmission;
in vec3 vLight;
in vec2 vUv;
#else
in vec3 vColor;
#endif
in float vFog;
out vec4 outColor;
void main() {
#ifdef TEXTURED
    vec4 albedo = uColor * texture(uTex, vUv);
    vec3 c = albedo.rgb * vLight + uEmission;
    float alpha = albedo.a;
#else
    vec3 c = vColor;
    float alpha = uColor.a;
#endif
    outColor = vec4(mix(c, uFogColor, clamp(vFog, 0.0, 1.0)), alpha);
}
)";

// How steep the hard-edged fog's ramp is: steep enough that no pixel lands between
// clear and fogged, small enough that scene distances stay finite.
constexpr float kHardEdge = 1e20f;

// The fog's ramp as factor = (distance - end) × scale + bias, clamped per pixel: 0 is
// clear, 1 fully fogged. When the end is not past the start the fog is a hard edge at
// the end (the end itself fogged). Without fog the factor is 0 everywhere.
struct FogRamp {
    // Reaches the vertex shader as uFogRamp's x, y and z, in this order.
    float end = 0, scale = 0, bias = 0;
};
// With start 10 and end 30 the scale is 0.05: distance 10 gives -20 * 0.05 + 1 = 0, distance 20
// gives 0.5 and distance 30 gives 1.
FogRamp Ramp(bool on, float start, float end) {
    if (!on) return {};
    if (end > start) return {end, 1.0f / (end - start), 1.0f};
    // At the end exactly the product is 0 and the bias alone gives 1; slightly nearer it is hugely
    // negative and clamps to 0.
    return {end, kHardEdge, 1.0f};
}

void Uniform3(int loc, Color c) { glUniform3f(loc, c.r, c.g, c.b); }
}  // namespace

struct LitProgram::Variant {
    GLProgram program;
    // Locations are looked up once per program, since the two builds may number the same uniform
    // differently.
    int model, view, proj, normal, toLight, lightColor, ambient, fogRamp, fogColor, color, emission;
    int uvTransform, bottomUp, tex;

    // The temporary strings live until the GLProgram constructor returns, so their c_str()
    // pointers stay valid while it runs.
    explicit Variant(const char* defines)
        : program(Source(kVertex, defines).c_str(), Source(kFragment, defines).c_str()) {
        model = program.Uniform("uModel");
        view = program.Uniform("uView");
        proj = program.Uniform("uProj");
        normal = program.Uniform("uNormalMatrix");
        toLight = program.Uniform("uToLight");
        lightColor = program.Uniform("uLightColor");
        ambient = program.Uniform("uAmbient");
        fogRamp = program.Uniform("uFogRamp");
        fogColor = program.Uniform("uFogColor");
        color = program.Uniform("uColor");
        emission = program.Uniform("uEmission");
        uvTransform = program.Uniform("uUvTransform");
        bottomUp = program.Uniform("uBottomUp");
        tex = program.Uniform("uTex");
    }
    // GLSL wants #version ahead of everything else, and the define must precede the #ifdef lines
    // in the body.
    static std::string Source(const char* body, const char* defines) {
        return std::string("#version 330 core\n") + defines + body;
    }
};

LitProgram::LitProgram()
    : plain_(std::make_unique<Variant>("")),
      textured_(std::make_unique<Variant>("#define TEXTURED 1\n")) {}

// Defined here, where Variant is complete, because unique_ptr cannot delete an incomplete type.
LitProgram::~LitProgram() = default;

// The view and proj pointers default to null and are dereferenced unchecked, so the caller must
// set both.
void LitProgram::Begin(const Frame& f) {
    FogRamp ramp = Ramp(f.fog, f.fogStart, f.fogEnd);
    for (Variant* v : {plain_.get(), textured_.get()}) {
        v->program.Use();
        glUniformMatrix4fv(v->view, 1, GL_FALSE, f.view->m);
        glUniformMatrix4fv(v->proj, 1, GL_FALSE, f.proj->m);
        glUniform3f(v->toLight, f.toLight.x, f.toLight.y, f.toLight.z);
        Uniform3(v->lightColor, f.lightColor);
        Uniform3(v->ambient, f.ambient);
        glUniform3f(v->fogRamp, ramp.end, ramp.scale, ramp.bias);
        Uniform3(v->fogColor, f.fogColor);
        // The sampler reads texture unit 0, so a material's texture has to be bound there.
        glUniform1i(v->tex, 0);
    }
    // The loop visits the textured build last, so that is the program now in use.
    current_ = textured_.get();
}

void LitProgram::SetMaterial(Color color, Color emission, bool textured, Vector2 uvScale, Vector2 uvOffset, bool bottomUp) {
    Variant* v = textured ? textured_.get() : plain_.get();
    // Skips redundant switches by trusting current_ to match GL's state; if other code puts
    // another program in use, Begin must run again first.
    if (v != current_) {
        current_ = v;
        v->program.Use();
    }
    glUniform4f(v->color, color.r, color.g, color.b, color.a);
    Uniform3(v->emission, emission);
    if (textured) {
        glUniform4f(v->uvTransform, uvScale.x, uvScale.y, uvOffset.x, uvOffset.y);
        glUniform1i(v->bottomUp, bottomUp ? 1 : 0);
    }
}

// Needs current_, which is null until Begin or SetMaterial has run.
void LitProgram::Model(const Matrix4x4& model, const Matrix4x4& normal) {
    float normal3[9];
    // Packs the upper-left 3x3 by columns, as GL expects: row 2 of column 1 lands at index 5.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) normal3[c * 3 + r] = normal(r, c);
    glUniformMatrix4fv(current_->model, 1, GL_FALSE, model.m);
    glUniformMatrix3fv(current_->normal, 1, GL_FALSE, normal3);
}
