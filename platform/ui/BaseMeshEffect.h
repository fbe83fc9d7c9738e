#pragma once
// A component that changes the geometry of the graphic on its object (shadows, outlines).
#include "platform/core/Component.h"

struct UiMesh;

class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};
