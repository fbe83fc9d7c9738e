#pragma once
// One control the immediate-mode GUI recorded this frame.
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/GUIStyle.h"

class Texture2D;

struct GuiCommand {
    enum class Kind { Texture, Label, Button, Box };
    Kind kind = Kind::Label;
    Rect rect;   // window pixels, origin at the top left, y down
    std::string text;
    std::shared_ptr<Texture2D> texture;
    GUIStyle style;
    Color color = Color::white();   // GUI::color() when recorded
};
