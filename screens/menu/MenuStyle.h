#pragma once
// The main menu's backdrop: a highway running into a dusk sky, drawn once in code. Every
// other picture of the menu screens comes from the UI kit (platform/ui/UiKit.h).
#include <memory>

class Sprite;

namespace MenuStyle {
std::shared_ptr<Sprite> Backdrop();
}  // namespace MenuStyle
