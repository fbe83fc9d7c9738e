/*
 * Supplies the building blocks of the menu panels: placement comes from ScreenLayout, colours and
 * plates from MenuStyle. A panel starts with PanelRoot, is filled under the uiRoot it hands back,
 * and is closed with EndPanel. The widgets return their components, so the caller can connect the
 * behaviour.
 */
#include "screens/MenuLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/MenuStyle.h"
#include "screens/ScreenLayout.h"

namespace {
using L = ScreenLayout;
namespace S = MenuStyle;
// Shared by switches and drop-downs, so their rows line up in one column.
constexpr float kRowWidth = 340, kRowHeight = 46;

Image* Mark(const std::string& name, Button* owner, const std::string& word, Color c) {
    Image* mark = L::AddImage(name, owner->transform(), L::Right, {-10, 0}, {64, 30},
                              Color(c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1));
    mark->sprite(S::Plate({64, 30}, c, Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1), S::kInk, 9));
    // The plate already carries the colour; the tint given at creation would darken it a second
    // time.
    mark->color(Color::white());
    // Lets a press on the mark reach the button under it.
    mark->raycastTarget(false);
    Text* t = L::AddText("Text", mark->transform(), word, L::Centre, {0, 0}, {64, 30}, 16);
    t->fontStyle(FontStyle::Bold);
    S::Outline(t, 1);
    return mark;
}
}  // namespace

namespace MenuLayout {
// Only the inner root carries the dimming image and gets hidden; the outer panel object stays
// active.
RectTransform* PanelRoot(const std::string& name, Transform* canvas, Transform*& uiRoot) {
    RectTransform* panel = L::CreateGroup(name, canvas);
    RectTransform* root = L::CreateGroup("UIRoot", panel->transform());
    root->gameObject()->AddComponent<Image>()->color(S::kDim);
    uiRoot = root->transform();
    return panel;
}

void EndPanel(Transform* uiRoot) {
    // Hidden before the build ends, so a finished panel starts closed.
    uiRoot->gameObject()->SetActive(false);
    Engine::Get().EndBuild();
}

Image* Window(const std::string& name, Transform* parent, Vector2 size, const std::string& title, Text** titleText) {
    Image* plate = L::AddImage(name, parent, L::Centre, {0, 0}, size);
    S::DressPlate(plate, size);
    Text* t = L::AddText("txtTitle", plate->transform(), title, L::Top, {0, -14}, {size.x - 40, 46}, S::kTitleSize,
                         TextAnchor::MiddleCenter, S::kAccent);
    t->fontStyle(FontStyle::Bold);
    S::Outline(t);
    // Callers that never change the title may pass null.
    if (titleText) *titleText = t;
    return plate;
}

Button* AddButton(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor, Vector2 offset,
                  Vector2 size, bool primary) {
    Button* b = L::AddButton(name, parent, label, anchor, offset, size, S::kButtonSize);
    S::Dress(b, size, primary ? S::ButtonKind::Primary : S::ButtonKind::Normal);
    return b;
}

Button* AddSwitch(const std::string& name, Transform* parent, const std::string& caption, float y,
                  const std::string& onName, const std::string& offName, Image*& on, Image*& off) {
    // The button's own label stays empty because the caption is a separate, left-aligned text.
    Button* b = AddButton(name, parent, "", L::Top, {0, y}, {kRowWidth, kRowHeight});
    L::AddText("Caption", b->transform(), caption, L::Left, {18, 0}, {200, kRowHeight}, S::kButtonSize,
               TextAnchor::MiddleLeft, S::kText)
        ->fontStyle(FontStyle::Bold);
    // Both marks occupy the same spot and are left visible, so the caller must show one and hide
    // the other.
    on = Mark(onName, b, "ON", S::kOn);
    off = Mark(offName, b, "OFF", S::kOff);
    return b;
}

Dropdown* AddDrop(const std::string& name, Transform* parent, const std::string& caption,
                  const std::vector<std::string>& options, float y) {
    // The caption spans x from -170 to -30 and the box from -20 to 170, filling the 340-wide row
    // with a gap of 10.
    Text* t = L::AddText(name + "Caption", parent, caption, L::Top, {-kRowWidth / 2 + 70, y}, {140, kRowHeight},
                         S::kButtonSize, TextAnchor::MiddleLeft, S::kAccent);
    t->fontStyle(FontStyle::Bold);
    Dropdown* drop = DefaultControls::CreateDropdown(name, parent, options, {190, 40});
    // Moving down by 3, half of 46 - 40, centres the lower box on the caption's row.
    L::Place(drop->GetComponent<RectTransform>(), L::Top, {kRowWidth / 2 - 95, y - 3}, {190, 40});
    if (auto* box = drop->GetComponent<Image>()) {
        box->sprite(S::Plate({190, 40}, {0.97f, 0.97f, 1.0f, 1}, {0.82f, 0.84f, 0.9f, 1}, S::kPlateEdge, 10));
        box->color(Color::white());
    }
    if (Text* label = drop->captionText()) label->fontStyle(FontStyle::Bold);
    return drop;
}
}  // namespace MenuLayout
