#pragma once
// The screens over a run: one canvas drawn for the 854 × 480 phone layout with the
// driving controls, the figures, the pause screen with its countdown, first-time tips and
// first-run reminder, the loading overlay and the game-over screen; and the driving input,
// tied to the controls' three sets and the on-screen wheel.
#include "platform/core/Template.h"
#include "run/controller/TStype.h"

namespace RunScreens {
void Build();
// The tip shown the first time `ts` happens: a message and its OK.
Template Tip(TStype ts);
// The two-page controls reminder of the first run.
Template Reminder();
}  // namespace RunScreens
