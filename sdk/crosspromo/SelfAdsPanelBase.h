#pragma once
// A promotion panel on its own canvas: every button below it calls BtnClick(its name);
// showing shows the canvas and the panel, hiding stops the panel's timed routines and
// hides both.
#include <string>

#include "platform/core/Behaviour.h"

class SelfAdsPanelBase : public Behaviour {
public:
    virtual void BtnClick(const std::string& btnName) = 0;
    virtual void Show();
    virtual void Hide();

protected:
    void Awake() override { Setup(); }
    // Binds the buttons and finds the widgets, once.
    void Setup();
    virtual void FindWidgets() {}

private:
    bool m_IsSetup = false;
};
