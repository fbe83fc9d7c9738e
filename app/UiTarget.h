#pragma once
// Finding the widget a script names, as a player finds it on the screen: an active object
// under an enabled canvas whose middle is on the screen. A name matches an object of that
// name; "A/B/Name" an object called Name with ancestors called B and, above it, A (any
// depth between). With several on the screen the topmost in draw order is taken.
#include <optional>
#include <string>

#include "platform/math/Vector2.h"

class GameObject;

struct UiTarget {
    GameObject* object = nullptr;
    Vector2 centre;   // screen pixels, origin at the bottom left
};

namespace UiTargets {
std::optional<UiTarget> Find(const std::string& path);
// "Canvas/Panel/btnPlay": the object's names from its root down.
std::string PathOf(const GameObject* go);
}  // namespace UiTargets
