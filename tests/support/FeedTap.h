#pragma once
// A finger down and up on the middle of a widget, as the pointer input of the next frame
// sees it (header-only: the tests that use it link the UI and input modules).
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/RectTransform.h"

inline void FeedTap(GameObject* widget) {
    Vector3 corners[4];
    RectTransform::Of(widget)->GetWorldCorners(corners);
    const Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    Input::FeedPointer({PointerEvent::Type::Down, 0, at});
    Input::FeedPointer({PointerEvent::Type::Up, 0, at});
}
