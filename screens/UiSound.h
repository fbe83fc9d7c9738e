#pragma once
// The screens' clips, played through the game's sound service. A scene opened without
// the game context (a tool, a test of one screen) has no service and stays silent.
#include <string>

class UiSound {
public:
    // One clip on the service's effects source ("ButtonClick", "ClockTicking", ...).
    static void Play(const std::string& name);
    // Stops the effects source (a ticking clock, for one).
    static void StopEffects();
};
