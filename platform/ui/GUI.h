#pragma once
// The immediate-mode GUI for debug overlays and simple legacy screens, called from
// Behaviour::OnGUI(). Rects are window pixels with the origin at the top left, y down.
// Controls are recorded in call order each frame and drawn over every canvas; a button
// reports a click in the frame a pointer comes up inside it after going down inside it.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/GUIStyle.h"
#include "platform/ui/GuiCommand.h"

class DrawList2D;
class Texture2D;

class GUI {
public:
    // Drawn above every canvas.
    static constexpr int kLayerOrder = 1 << 20;

    static void DrawTexture(const Rect& position, std::shared_ptr<Texture2D> image);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style = GUIStyle::label());
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style = GUIStyle::button());
    static bool Button(const Rect& position, std::shared_ptr<Texture2D> image,
                       const GUIStyle& style = GUIStyle::button());
    static void Box(const Rect& position, const std::string& text = "", const GUIStyle& style = GUIStyle::box());

    // A tint for everything recorded after it is set.
    static Color color();
    static void color(Color c);

    // What this frame recorded so far (until the next frame's GUI pass begins).
    static const std::vector<GuiCommand>& recorded();

    // ---- the frame (the event system calls these) ----
    static void Install();
    // Before OnGUI: takes this frame's pointer presses and starts a new record.
    static void BeginFrame();
    // After OnGUI: the record becomes what the GUI layer draws.
    static void EndFrame();
    static void Reset();
    // The GUI layer: the last finished record in window pixels.
    static void Draw(DrawList2D& list);

private:
    static bool Clicked(const Rect& position);
};
