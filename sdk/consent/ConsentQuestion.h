#pragma once
// Whether the player is being asked a consent question right now: a consent or terms
// dialog is on screen and not yet answered. What would open over such a dialog (the menu's
// promotion panel, the promotion feed's full-screen picture) waits until this is false, so
// the first thing a new player sees is the question alone.
#include <functional>

class ConsentQuestion {
public:
    // True while any dialog handed to Asked still says it is open.
    static bool IsOpen();
    // A dialog has just been shown; `stillOpen` tells whether it is there and unanswered
    // (false for good once it has been answered or destroyed).
    static void Asked(std::function<bool()> stillOpen);
};
