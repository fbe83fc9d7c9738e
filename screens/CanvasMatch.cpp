/*
 * Chooses whether a canvas scales by height or width from the screen's proportions.
 */
#include "screens/CanvasMatch.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasScaler.h"

float CanvasMatch::For(int width, int height) {
    if (height <= 0) return 0.0f;
    // The threshold lies just above 16:9: 1280 × 720 gives 1.7778 and therefore matches the width.
    return static_cast<float>(width) / static_cast<float>(height) >= kWideScreen ? 1.0f : 0.0f;
}

void CanvasMatch::ApplyToParentOf(Transform* panel) {
    Transform* parent = panel ? panel->parent() : nullptr;
    if (!parent) return;
    if (auto* scaler = parent->gameObject()->GetComponent<CanvasScaler>())
        scaler->matchWidthOrHeight(For(Screen::width(), Screen::height()));
}
