#pragma once
// The main menu's part of "Start": its canvas over a generated backdrop, the menu, and the
// panels it opens (daily sign-in, settings, quit question, promotion), bound together.
namespace MenuScene {
void Build();
}  // namespace MenuScene
