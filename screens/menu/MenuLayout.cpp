/*
 * Assembles the menu screens' shared widgets from ScreenLayout primitives and UiKit styles. A
 * panel is built between BeginPanel, which opens the engine's build phase and calls PanelRoot, and
 * EndPanel, which hides the root and closes the phase; windows, buttons, switches and drop-downs
 * go under the root in between. The functions hand back raw pointers to what they created and keep
 * no state between calls.
 */
#include "screens/menu/MenuLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ScreenLayout.h"

namespace {
using L = ScreenLayout;
using Style = UiKit::Style;
constexpr float kRowWidth = 340, kRowHeight = 52;
constexpr Color kDim{0.02f, 0.04f, 0.1f, 0.6f};   // behind a window

// A state pill at the right end of its switch.
Image* Mark(const std::string& name, Button* owner, const std::string& word, const std::string& sprite) {
    Image* mark = L::AddPanel(name, owner->transform(), L::Right, {-10, 2}, {64, 34}, sprite);
    // Not a raycast target, so a tap on the pill goes to the switch under it.
    mark->raycastTarget(false);
    UiKit::StyleLabel(L::AddText("Text", mark->transform(), word, L::Centre, {0, 0}, {60, 30}, 15));
    return mark;
}
}  // namespace

namespace MenuLayout {
RectTransform* PanelRoot(const std::string& name, Transform* canvas, Transform*& uiRoot) {
    RectTransform* panel = L::CreateGroup(name, canvas);
    RectTransform* root = L::CreateGroup("UIRoot", panel->transform());
    root->gameObject()->AddComponent<Image>()->color(kDim);
    uiRoot = root->transform();
    return panel;
}

void EndPanel(Transform* uiRoot) {
    // Only the root is deactivated: the presenter sits on its parent and can still wake. This
    // comes before EndBuild, so the widgets are already hidden when the panel wakes.
    uiRoot->gameObject()->SetActive(false);
    Engine::Get().EndBuild();
}

Image* Window(const std::string& name, Transform* parent, Vector2 size, const std::string& title, Text** titleText) {
    Image* panel = L::AddPanel(name, parent, L::Centre, {0, 0}, size);
    // The title is 120 narrower than the window, which leaves 60 on either side and so room for
    // the 52-wide close button.
    Text* t = L::AddText("txtTitle", panel->transform(), title, L::Top, {0, -16}, {size.x - 120, 46}, kTitleSize,
                         TextAnchor::MiddleCenter, L::kInk);
    t->fontStyle(FontStyle::Bold);
    if (titleText) *titleText = t;
    return panel;
}

Button* AddButton(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor, Vector2 offset,
                  Vector2 size, Style style, const std::string& icon, int fontSize) {
    return L::AddKitButton(name, parent, label, anchor, offset, size, style, icon, fontSize);
}

Button* AddClose(Transform* window) {
    Button* b = AddButton("btnClose", window, "", L::TopRight, {10, 10}, {52, 52}, Style::Stop, "icon_close");
    b->isCancel(true);
    return b;
}

Button* AddSwitch(const std::string& name, Transform* parent, const std::string& caption, const std::string& icon,
                  float y, const std::string& onName, const std::string& offName, Image*& on, Image*& off) {
    Button* b = AddButton(name, parent, caption, L::Top, {0, y}, {kRowWidth, kRowHeight}, Style::Sky, icon, 20);
    // Both marks share one position and neither is hidden here, so they overlap until the caller
    // hides one.
    on = Mark(onName, b, "ON", "badge_go");
    off = Mark(offName, b, "OFF", "badge_stop");
    return b;
}

Dropdown* AddDrop(const std::string& name, Transform* parent, const std::string& caption,
                  const std::vector<std::string>& options, float y) {
    // With a row width of 340 the caption is centred at -170 + 70 = -100 and spans -170 to -30;
    // the drop-down is centred at 170 - 95 = 75 and spans -20 to 170, which leaves a gap of 10.
    Text* t = L::AddText(name + "Caption", parent, caption, L::Top, {-kRowWidth / 2 + 70, y}, {140, kRowHeight},
                         kButtonSize - 2, TextAnchor::MiddleLeft, L::kCaption);
    t->fontStyle(FontStyle::Bold);
    Dropdown* drop = DefaultControls::CreateDropdown(name, parent, options, {190, 46});
    // Going 3 lower centres the 46-high control in the 52-high row.
    L::Place(drop->GetComponent<RectTransform>(), L::Top, {kRowWidth / 2 - 95, y - 3}, {190, 46});
    UiKit::SkinSelectable(drop, Style::Sky);
    if (Transform* label = drop->transform()->Find("Label")) {
        UiKit::StyleLabel(label->GetComponent<Text>());
        label->GetComponent<RectTransform>()->offsetMin({14, 4});
    }
    return drop;
}

void Outline(Text* text, float width) {
    // A null text is ignored, and a text that already has an outline keeps it, so a repeated call
    // neither stacks a second one nor changes the width. The leading :: picks the platform's
    // component, since plain Outline means this function here.
    if (!text || text->GetComponent<::Outline>()) return;
    auto* outline = text->gameObject()->AddComponent<::Outline>();
    outline->effectColor({L::kInk.r, L::kInk.g, L::kInk.b, 0.9f});
    outline->effectDistance({width, -width});
}
}  // namespace MenuLayout
