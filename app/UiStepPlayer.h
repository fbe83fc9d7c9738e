#pragma once
// Plays the steps of a `rushlane ui` script (UiScript.h) on a virtual clock, as a player's
// hands would: a tap is a finger down on the widget's centre, one frame, and up again,
// through the event system, so a widget covered by another is not reached (the tap goes
// to whatever is topmost there); a drag moves that finger in steps of at most 16 pixels
// a frame; a key goes through the input module, held for its frames, let go, and followed
// by one more frame, so a screen it opened has taken the selection when the step ends.
#include <nlohmann/json.hpp>

#include "app/UiScript.h"

class HeadlessDriver;
struct UiTarget;

class UiStepPlayer {
public:
    static constexpr int kFinger = 0;

    explicit UiStepPlayer(HeadlessDriver& clock) : clock_(clock) {}

    // Plays one step and returns its entry for the report: "line", "found" (the target was
    // there: a widget, a scene; always true for waits and keys), for taps and drags
    // "received" (the path of the object that took the press, null for none), for keys
    // "selected" (the widget keys work after it, null for none).
    nlohmann::ordered_json Play(const UiStep& step);

private:
    int64_t Frames(double seconds) const;
    nlohmann::ordered_json Press(const UiTarget& target, const UiStep& step);

    HeadlessDriver& clock_;
};
