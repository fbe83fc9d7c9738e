/*
 * Routes each event of a widget through Call to the matching callback, passing the listener's own
 * object.
 */
#include "screens/EventTriggerListener.h"

#include "platform/core/GameObject.h"

// Repeated calls for one object return the same listener, and each event has a single slot, so
// assigning a callback replaces the handler set earlier by other code.
EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(PointerEventData&) { Call(onClick); }
void EventTriggerListener::OnPointerDown(PointerEventData&) { Call(onDown); }
void EventTriggerListener::OnPointerUp(PointerEventData&) { Call(onUp); }
void EventTriggerListener::OnPointerEnter(PointerEventData&) { Call(onEnter); }
void EventTriggerListener::OnPointerExit(PointerEventData&) { Call(onExit); }
void EventTriggerListener::OnSelect() { Call(onSelect); }
void EventTriggerListener::OnUpdateSelected() { Call(onUpdateSelect); }

void EventTriggerListener::Call(const VoidDelegate& fn) {
    // A handler may replace its own callback; run the one that was set at the event.
    if (VoidDelegate call = fn) call(gameObject());
}
