/*
 * Keeps a list of options and the index of the chosen one, mirrors that option's text in a
 * caption, and builds the pop-up list from scratch on each opening. A click toggles between Show()
 * and Hide(); an item's click goes through value() into Set(), then closes the list. The pop-up
 * and its click-catching blocker hang under the root canvas, not under the dropdown, so Hide() has
 * to remove them. Code that changes options_ keeps value_ a valid index, or 0 when there are none.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
const Color kListColor{1, 1, 1, 1};
const Color kChosenColor{0.8f, 0.87f, 1.0f, 1};
}  // namespace

// With no options the upper bound would be -1, below the lower one, which std::clamp does not
// allow; hence the 0.
int Dropdown::Clamp(int v) const {
    return options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

// Clamping comes before the comparison: with three options and 2 chosen, a request for 7 becomes 2
// and nothing fires. The caption is already updated when listeners run.
void Dropdown::Set(int v, bool notify) {
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

// A shorter list can move the choice without firing onValueChanged: index 4 becomes 2 when three
// options come in.
void Dropdown::options(std::vector<OptionData> o) {
    options_ = std::move(o);
    value_ = Clamp(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& o) {
    options_.insert(options_.end(), o.begin(), o.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::captionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

// Indexes without a bounds check, so value_ must be valid before this is called.
void Dropdown::RefreshShownValue() {
    if (Text* t = captionText_.get()) t->text(options_.empty() ? "" : options_[static_cast<size_t>(value_)].text);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndInteractable()) return;
    if (expanded())
        Hide();
    else
        Show();
}

// The pop-up is not a child and would otherwise stay on screen.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (expanded() || options_.empty() || !canvas || !IsInteractable()) return;
    RectTransform* root = canvas->rootCanvas()->rectTransform();
    // The callbacks below live on objects outside the dropdown and may outlast it, so they test
    // this reference first.
    Ref<Dropdown> self(this);

    // Catches the clicks beside the list. Added last, so it and the list are on top.
    RectTransform* blocker = DefaultControls::CreateObject("Dropdown Blocker", root->transform());
    DefaultControls::Stretch(blocker);
    blocker->gameObject()->AddComponent<Image>()->color(Color::clear());
    blocker->gameObject()->AddComponent<PointerListener>()->onClick = [self](PointerEventData&) {
        if (self) self->Hide();
    };
    blocker_ = blocker->gameObject();

    RectTransform* own = RectTransform::Of(gameObject());
    float width = own->rect().width;
    float itemH = itemHeight_ > 0 ? itemHeight_ : own->rect().height;
    float height = itemH * static_cast<float>(options_.size());
    Vector3 corners[4];
    own->GetWorldCorners(corners);
    Vector3 below = root->transform()->InverseTransformPoint(corners[0]);
    Vector3 above = root->transform()->InverseTransformPoint(corners[1]);
    // With the root's bottom at -360, the dropdown's at -300 and three items of 30, the list would
    // reach -390, so it opens above.
    bool fitsBelow = below.y - height >= root->rect().yMin();

    RectTransform* list = DefaultControls::CreateObject("Dropdown List", root->transform());
    list->pivot({0.0f, fitsBelow ? 1.0f : 0.0f});
    list->sizeDelta({width, height});
    list->anchoredPosition(fitsBelow ? Vector2{below.x, below.y} : Vector2{above.x, above.y});
    list->gameObject()->AddComponent<Image>()->color(kListColor);
    list_ = list->gameObject();

    int fontSize = captionText_ ? captionText_->fontSize() : 14;
    Button* chosen = nullptr;
    for (size_t i = 0; i < options_.size(); ++i) {
        int index = static_cast<int>(i);
        Button* item = DefaultControls::CreateButton("Item " + std::to_string(i) + ": " + options_[i].text,
                                                     list->transform(), options_[i].text, {0, itemH}, fontSize);
        RectTransform* rt = item->GetComponent<RectTransform>();
        rt->anchorMin({0, 1});
        rt->anchorMax({1, 1});
        rt->pivot({0.5f, 1});
        rt->sizeDelta({0, itemH});
        // Measured down from the list's top edge: item 2 at height 30 sits at -60.
        rt->anchoredPosition({0, -itemH * static_cast<float>(i)});
        if (index == value_) {
            item->GetComponent<Image>()->color(kChosenColor);
            chosen = item;
        }
        if (Text* label = item->GetComponentInChildren<Text>()) {   // lined up with the caption
            label->alignment(TextAnchor::MiddleLeft);
            label->rectTransform()->offsetMin({8, 0});
        }
        item->onClick.AddListener([self, index] {
            if (!self) return;
            self->value(index);
            self->Hide();
        });
    }
    // Opened from the keys, the list goes on with them, from the option already chosen.
    if (chosen && EventSystem::currentSelectedGameObject() == gameObject())
        EventSystem::SetSelectedGameObject(chosen->gameObject());
}

void Dropdown::Hide() {
    GameObject* selected = EventSystem::currentSelectedGameObject();
    // Worked out before the list is destroyed, since list_ is empty afterwards.
    const bool keysInList = selected && list_ && selected->transform()->IsChildOf(list_->transform());
    for (Ref<GameObject>* r : {&list_, &blocker_}) {
        if (GameObject* go = r->get()) {
            go->SetActive(false);
            Destroy(go);
        }
        r->reset();
    }
    if (keysInList && isActiveAndEnabled()) EventSystem::SetSelectedGameObject(gameObject());
}
