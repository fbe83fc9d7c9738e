#pragma once
// Building blocks the menu screens' layouts share, dressed in the UI kit: a panel root with
// a dimmed cover that takes every tap behind it, a cream window with its title, kit
// buttons, on/off switches and captioned drop-downs.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"

class Button;
class Dropdown;
class Image;
class RectTransform;
class Text;
class Transform;

namespace MenuLayout {
// Type sizes of the menu screens.
inline constexpr int kTitleSize = 34;
inline constexpr int kButtonSize = 22;
inline constexpr int kBodySize = 18;

// A group stretched over `canvas` named after the panel, with a stretched child "UIRoot"
// carrying the dimmed cover. Both are returned through the out parameters.
RectTransform* PanelRoot(const std::string& name, Transform* canvas, Transform*& uiRoot);
// Starts building panel T under `canvas`: the panel root (above) carries T, whose UIRoot is
// the root returned in `uiRoot`. The panel wakes at EndPanel, once its widgets are set.
template <class T>
T* BeginPanel(const std::string& name, Transform* canvas, Transform*& uiRoot) {
    Engine::Get().BeginBuild();
    RectTransform* panel = PanelRoot(name, canvas, uiRoot);
    T* p = panel->gameObject()->template AddComponent<T>();
    p->UIRoot = Ref<GameObject>(uiRoot->gameObject());
    return p;
}
// Hides the panel's root and lets it wake.
void EndPanel(Transform* uiRoot);
// A kit panel of `size` at the centre of `parent`, with `title` in ink along its top.
Image* Window(const std::string& name, Transform* parent, Vector2 size, const std::string& title, Text** titleText = nullptr);
// A kit button placed like ScreenLayout::AddButton, in `style` with an optional icon.
Button* AddButton(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor, Vector2 offset,
                  Vector2 size, UiKit::Style style = UiKit::Style::Sky, const std::string& icon = "",
                  int fontSize = kButtonSize);
// A window's close button: a round red X in its top right corner, answering Escape.
Button* AddClose(Transform* window);
// A wide button with its icon and caption on the left and two marks on its right, "ON" and
// "OFF"; the caller shows one of them. The marks are named `onName` and `offName`.
Button* AddSwitch(const std::string& name, Transform* parent, const std::string& caption, const std::string& icon,
                  float y, const std::string& onName, const std::string& offName, Image*& on, Image*& off);
// A caption and a drop-down of `options` on one row.
Dropdown* AddDrop(const std::string& name, Transform* parent, const std::string& caption,
                  const std::vector<std::string>& options, float y);
// A dark outline around a text, so it reads on any picture.
void Outline(Text* text, float width = 2.0f);
}  // namespace MenuLayout
