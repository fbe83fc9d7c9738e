#pragma once
// The colour picker's cursor on the shade panel. It sits anchored at the panel's bottom
// left corner, so its anchored position is the panel pixel under it, and it reports that
// position through `getPos` whenever it is moved or asked to.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

class ColorCircle : public MonoBehaviour {
public:
    std::function<void(Vector2 pos)> getPos;

    // Puts the cursor at `pos` (panel units from the bottom left) and reports it.
    void MoveTo(Vector2 pos);
    // Reports where the cursor is.
    void Report();
};
