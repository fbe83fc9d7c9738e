/*
 * Invokes a button's click listeners and keeps one shared list of the buttons marked default,
 * pruned of dead references at each use.
 */
#include "platform/ui/Button.h"

#include <algorithm>

namespace {
std::vector<Ref<Button>>& Marked() {
    static std::vector<Ref<Button>> marked;
    return marked;
}
}  // namespace

void Button::isDefault(bool on) {
    isDefault_ = on;
    auto& marked = Marked();
    // Dropping this button first keeps it listed only once; marking it again moves it to the end.
    std::erase_if(marked, [this](const Ref<Button>& b) { return !b || b.get() == this; });
    if (on) marked.emplace_back(this);
}

std::vector<Button*> Button::Defaults() {
    auto& marked = Marked();
    std::erase_if(marked, [](const Ref<Button>& b) { return !b; });
    std::vector<Button*> out;
    out.reserve(marked.size());
    for (const Ref<Button>& b : marked) out.push_back(b.get());
    return out;
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndInteractable()) onClick.Invoke();
}
