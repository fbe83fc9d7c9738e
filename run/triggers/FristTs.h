#pragma once
// A first-time tip (one template per TStype, made by the pause screen the first time its
// event happens). It keeps the run paused while it shows; its OK closes it and the run
// comes back through the countdown.
#include "platform/core/Behaviour.h"
#include "platform/ui/Button.h"

class FristTs : public Behaviour {
public:
    // --- scene data ---
    Ref<Button> btnOk;

    void Start() override;
    void Close();
};
