#pragma once
// The full-screen saturation pass of ColorCorrectionCurves (GL backend).
#include <memory>

class GLProgram;

class ColorGradePass {
public:
    ColorGradePass();
    ~ColorGradePass();
    // Draws `sourceTexture` over the current viewport with the given saturation.
    void Draw(unsigned sourceTexture, float saturation);

private:
    std::unique_ptr<GLProgram> program_;
    unsigned vao_ = 0;
};
