#pragma once
// Applies the fed input at the start of the frame's input phase. Install() once; the
// UI's event system registers after it, so it sees this frame's events.
#include "platform/core/Engine.h"

class InputModule : public EngineModule {
public:
    static void Install();
    void Input() override;
};
