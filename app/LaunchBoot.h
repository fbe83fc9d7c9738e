#pragma once
// What every launch of the game sets up before its first scene, with a window or headless:
// the desktop stand-in of the phone's host layer, the pump that delivers the host's
// messages each frame, and the game's scenes. The window build and `rushlane sim` both
// boot through it, so a run behaves the same in either.
namespace LaunchBoot {
void Install();
}  // namespace LaunchBoot
