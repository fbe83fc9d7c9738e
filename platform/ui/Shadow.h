#pragma once
// A copy of the graphic's geometry drawn behind it, offset and in one colour.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/BaseMeshEffect.h"

class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return effectColor_; }
    void effectColor(Color c) { effectColor_ = c; }
    Vector2 effectDistance() const { return effectDistance_; }
    void effectDistance(Vector2 d) { effectDistance_ = d; }
    // Multiplies the effect colour's alpha by each vertex's own.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void useGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

    void ModifyMesh(UiMesh& mesh) override;

protected:
    // Adds one copy of the geometry per offset, drawn before (under) the original.
    void AddCopies(UiMesh& mesh, const Vector2* offsets, int count) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};
