#pragma once
// The base of widgets a pointer works: it tracks whether a pointer is over it and
// pressing it, and tints its target graphic for the state (normal, highlighted,
// pressed, selected, disabled). Not interactable, or under a group that is not, it is
// disabled: it still receives pointer events but its subclasses ignore them.
//
// Selected means it is the event system's current selection, the widget keys and
// gamepads work (see Navigation.h). Pressed shows over selected, selected over a
// pointer's hover, so the keyboard's place stays visible while the mouse moves about.
#include <memory>
#include <set>

#include "platform/core/Behaviour.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/EventHandlers.h"

class Graphic;
class Sprite;

// The pictures a sprite-swapping selectable shows in each state; a state without one
// shows the image's own sprite.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3, Selected = 4 };

    bool interactable() const { return interactable_; }
    void interactable(bool on);
    Transition transition() const { return transition_; }
    void transition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void colors(const ColorBlock& c) { colors_ = c; }
    // Read by the SpriteSwap transition (the target graphic must be an Image).
    const SpriteState& spriteState() const { return spriteState_; }
    void spriteState(const SpriteState& s) {
        spriteState_ = s;
        ApplyTransition(true);
    }
    // The graphic tinted by the transition (by default the first graphic on the object).
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void targetGraphic(Graphic* g);

    // Interactable itself and under no group that forbids it.
    bool IsInteractable() const;
    // Enabled on an active object and interactable: what reacting to a pointer takes.
    bool IsActiveAndInteractable() const { return isActiveAndEnabled() && IsInteractable(); }
    SelectionState currentSelectionState() const;
    // Some pointer (a finger, the mouse, a virtual control) is holding it down.
    bool isPointerDown() const { return !down_.empty(); }
    bool isPointerInside() const { return !inside_.empty(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Update() override;

protected:
    friend class EventSystem;   // re-tints at once when the selection moves
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fades the tint to the current state when the state has changed.
    void Evaluate();
    void ApplyTransition(bool instant);
    std::shared_ptr<Sprite> StateSprite() const;

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    std::set<int> down_, inside_;   // pointer ids
    SelectionState shown_ = SelectionState::Normal;
};
