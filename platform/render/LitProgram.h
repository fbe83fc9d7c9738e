#pragma once
// The scene's shader (GL backend): one directional light plus the ambient light, and
// distance fog. Software rasterisers pay for every shaded pixel, so the light is worked
// out per vertex and the fog's line through distance per vertex too (a linear ramp
// interpolates exactly); a pixel only clamps the fog and blends. Plain-colour materials
// use a build that samples no texture at all. Needs a current context.
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

struct Matrix4x4;

class LitProgram {
public:
    // What every draw of one camera shares.
    struct Frame {
        const Matrix4x4* view = nullptr;
        const Matrix4x4* proj = nullptr;
        Vector3 toLight{0, 1, 0};
        Color lightColor{0, 0, 0, 0};   // already scaled by the light's intensity
        Color ambient{0, 0, 0, 0};
        bool fog = false;
        float fogStart = 0, fogEnd = 0;
        Color fogColor{0, 0, 0, 0};
    };
    LitProgram();
    ~LitProgram();
    LitProgram(const LitProgram&) = delete;
    LitProgram& operator=(const LitProgram&) = delete;

    // Sets the shared uniforms of both builds; call once per camera before drawing.
    void Begin(const Frame& frame);
    // Picks the build for the next draws and sets the material's values. `bottomUp`
    // says the bound texture's first row is its bottom one (render targets).
    void SetMaterial(Color color, Color emission, bool textured, Vector2 uvScale, Vector2 uvOffset, bool bottomUp);
    // The object's placement; `normal` is the inverse transpose of `model`.
    void Model(const Matrix4x4& model, const Matrix4x4& normal);

private:
    struct Variant;
    std::unique_ptr<Variant> plain_, textured_;
    Variant* current_ = nullptr;
};
