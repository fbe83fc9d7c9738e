#pragma once
// A script of `rushlane ui`: JSON lines, one step each.
//   {"tap": NAME}                         press and release at the widget's centre
//   {"drag": NAME, "dx": px, "dy": px}    press there, move by dx, dy (screen pixels, y up), release
//   {"wait": SECONDS}                     let the game run
//   {"until_scene": NAME, "timeout": S}   run until that scene is active (timeout default 30 s)
//   {"key": NAME, "hold": S}              a key through the input module ("Return", "Escape",
//                                         "LeftArrow", "A"…), held for `hold` (default one frame)
// NAME is an object's name, or "Ancestor/…/Name" with any depth between the parts. A tap or
// drag may wait up to "timeout" seconds (default 0) for its widget to appear. Any line may
// carry "optional": true: its target not being found is then no error. Blank lines are skipped.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

struct UiStep {
    enum class Kind { Tap, Drag, Wait, UntilScene, Key };
    Kind kind = Kind::Wait;
    int line = 0;           // in the file, from 1
    std::string target;     // widget path (tap, drag) or scene name
    double seconds = 0;     // wait: its length; tap, drag, until_scene: time-out; key: hold
    float dx = 0, dy = 0;   // drag
    KeyCode key = KeyCode::None;
    bool optional = false;
};

namespace UiScript {
// A script is a few hundred lines of clicks: far below this.
inline constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
// Waits, time-outs and holds are capped so a typo cannot run the clock for days.
inline constexpr double kMaxSeconds = 3600;
inline constexpr double kDefaultSceneTimeout = 30;

std::optional<std::vector<UiStep>> Load(const std::string& path, std::string& error);
// `source` names the script in messages ("FILE:LINE: …").
std::optional<std::vector<UiStep>> Parse(const std::string& text, const std::string& source, std::string& error);
}  // namespace UiScript
