/*
 * Derives one visual state from interactability, held pointers, the selection and hovering
 * pointers, and shows it on the target graphic. The pointer handlers only add or remove pointer
 * ids; Evaluate then works the state out afresh and calls ApplyTransition when it differs from
 * shown_, the state last displayed. ApplyTransition and StateSprite read shown_, so it has to be
 * set before they run.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

void Selectable::Awake() {
    // A graphic assigned before Awake is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    shown_ = currentSelectionState();
    ApplyTransition(true);
}

void Selectable::OnDisable() {
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    // Forgetting the pointers here keeps a press or hover held at this moment from counting when
    // the object is enabled again.
    down_.clear();
    inside_.clear();
    shown_ = SelectionState::Normal;
    ApplyTransition(true);
}

void Selectable::interactable(bool on) {
    interactable_ = on;
    Evaluate();
}

void Selectable::targetGraphic(Graphic* g) {
    targetGraphic_ = g;
    ApplyTransition(true);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::StateAt(transform()).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of these tests is the priority: a selected widget that is also pressed shows
    // Pressed, and one not interactable shows Disabled whatever else holds.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown()) return SelectionState::Pressed;
    if (EventSystem::currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
    if (isPointerInside()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition(bool instant) {
    Graphic* g = targetGraphic_.get();
    // With a target graphic that is not an Image, a sprite swap changes nothing, and no tint
    // replaces it.
    if (g && transition_ == Transition::SpriteSwap) {
        if (auto* img = dynamic_cast<Image*>(g)) img->overrideSprite(StateSprite());
        return;
    }
    if (!g || transition_ != Transition::ColorTint) return;
    Color c = colors_.normalColor;
    switch (shown_) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true);
}

std::shared_ptr<Sprite> Selectable::StateSprite() const {
    switch (shown_) {
        case SelectionState::Highlighted: return spriteState_.highlightedSprite;
        case SelectionState::Pressed: return spriteState_.pressedSprite;
        case SelectionState::Selected: return spriteState_.selectedSprite;
        case SelectionState::Disabled: return spriteState_.disabledSprite;
        case SelectionState::Normal: break;
    }
    // Normal has no sprite of its own, so null clears the override.
    return nullptr;
}

// Group changes are not announced, so the state is checked every frame.
void Selectable::Update() { Evaluate(); }

void Selectable::Evaluate() {
    SelectionState now = currentSelectionState();
    // Without this return, Update would start the fade again every frame.
    if (now == shown_) return;
    shown_ = now;
    ApplyTransition(false);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    down_.insert(e.pointerId);
    Evaluate();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // With fingers 0 and 1 down, lifting 0 leaves {1}, so the widget stays pressed until 1 lifts
    // too.
    down_.erase(e.pointerId);
    Evaluate();
}

void Selectable::OnPointerEnter(PointerEventData& e) {
    inside_.insert(e.pointerId);
    Evaluate();
}

void Selectable::OnPointerExit(PointerEventData& e) {
    inside_.erase(e.pointerId);
    Evaluate();
}
