#pragma once
// A screen's way back when it has no back button (the main menu's is the quit question).
// Cancel (Escape, gamepad B) goes back on the topmost open screen: the last in draw order
// of the cancel buttons keys can reach (Button::isCancel) and the enabled BackActions on
// active objects under an enabled canvas with a widget keys can reach below them, so a
// screen covered by a loading overlay does not go back (see NavigationInput.h). Put it on
// the screen's root, so the buttons of the screen and of anything opened over it come
// after it.
#include <functional>

#include "platform/core/Behaviour.h"

class BackAction : public Behaviour {
public:
    std::function<void()> onBack;
};
