#pragma once
// Press, release, click and hover of one widget as plain callbacks, each given the
// widget's object. The held driving buttons use it: they act from press to release, where
// a Button acts only on the click. A callback left empty makes its event do nothing.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/ui/EventHandlers.h"

class GameObject;

class EventTriggerListener : public MonoBehaviour,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler {
public:
    using VoidDelegate = std::function<void(GameObject* go)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onSelect;
    VoidDelegate onUp;
    VoidDelegate onUpdateSelect;

    // The listener on `go`, added when it has none (null for no object).
    static EventTriggerListener* Get(GameObject* go);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    // Selection belongs to keyboard and gamepad navigation; a navigating caller (or a
    // test) tells the listener here.
    void OnSelect();
    void OnUpdateSelected();

private:
    void Call(const VoidDelegate& fn);
};
