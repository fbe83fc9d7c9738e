#pragma once
// `rushlane ui`: a scripted visit of the game's screens with no window. It boots as a
// launch does (see HeadlessLaunch.h) into "Start" on a virtual clock, plays the script
// (see UiScript.h) — taps and drags through the event system as a finger makes them,
// keys through the input module — and prints one JSON object: the report of
// ProfileReport.h and "lines", one entry per step played ({"line", "found"}, and for taps
// and drags "received": the object that took the press, or null when nothing did; for
// keys "selected": the widget keys work after it, or null).
//
// Exit codes: 0 when every step found its target; 1 after printing when a required
// target (widget or scene) was not found, which ends the script there; 2 for a bad
// option or script, before anything runs.
#include "app/AppOptions.h"

class UiRunner {
public:
    explicit UiRunner(UiOptions options) : options_(std::move(options)) {}
    int Run();

private:
    UiOptions options_;
};
