#pragma once
// Four shadows, one towards each corner, around the graphic.
#include "platform/ui/Shadow.h"

class Outline : public Shadow {
public:
    void ModifyMesh(UiMesh& mesh) override;
};
