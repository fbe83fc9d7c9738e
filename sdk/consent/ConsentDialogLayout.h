#pragma once
// The look the consent and terms dialogs share: a dimmed screen that takes every tap, a
// box in the middle sized for the orientation, a title, a message and a close button in
// the box's corner. The dialogs build their own templates from these parts.
#include <string>

#include "platform/math/Vector2.h"

class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;

class ConsentDialogLayout {
public:
    static constexpr int kSortingOrder = 29800;   // above the game's screens and banners

    // Portrait when the screen is narrower than it is high.
    static bool IsPortrait();

    // A canvas named `name` holding the mask and the box ("Mask/Box"); returns the box.
    static RectTransform* CreateDialog(const std::string& name, bool portrait, Vector2 boxSize);
    static Text* AddText(const std::string& name, Transform* parent, const std::string& text, Vector2 size,
                         Vector2 position, int fontSize);
    // The "×" in the box's upper right corner.
    static Button* AddCornerClose(const std::string& name, Transform* box);
    static Button* AddButton(const std::string& name, Transform* parent, const std::string& label, Vector2 position);
    // Places `rt` by its top edge, `top` units below its parent's top.
    static void PlaceFromTop(RectTransform* rt, float top);
};
