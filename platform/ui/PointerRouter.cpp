/*
 * Turns pointer positions and hits into handler calls on UI objects. Down records which object
 * took the press and which would take a drag, Move updates the hover and starts or continues the
 * drag, and Up or Cancel ends the press through Release. They share one PointerEventData per
 * pointer id, kept in pointers_ between calls, so each delta is measured from the position stored
 * by the call before.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/ui/ExecuteEvents.h"

using EE = ExecuteEvents;

PointerEventData& PointerRouter::State(int id) {
    auto [it, fresh] = pointers_.try_emplace(id);
    // The default id is 0, so a new entry must get its own before a handler reads it.
    if (fresh) it->second.pointerId = id;
    return it->second;
}

const PointerEventData* PointerRouter::Find(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

void PointerRouter::Down(int id, Vector2 pos, const RaycastResult& hit) {
    PointerEventData& d = State(id);
    if (d.pressed) Release(d, nullptr, false);   // a press we never saw end
    d.position = pos;
    d.delta = {};
    d.pressPosition = pos;
    d.pointerCurrentRaycast = hit;
    d.pointerPressRaycast = hit;
    d.pressed = true;
    d.dragging = false;
    d.eligibleForClick = true;
    d.useDragThreshold = true;
    GameObject* over = hit.gameObject.get();
    Hover(d, over);

    GameObject* press = EE::ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
    // When nothing handles the down event, the object that would be clicked still owns the press,
    // so a widget with only a click handler can get its click in Release.
    if (!press) press = EE::GetEventHandler<IPointerClickHandler>(over);
    d.pointerPress = press;
    d.rawPointerPress = over;
    // Looked up apart from the press, so a button inside a scrolling list can take the press while
    // the list takes the drag.
    d.pointerDrag = EE::GetEventHandler<IDragHandler>(over);
    // Runs after useDragThreshold was set to true above, so the handler can turn it off for this
    // press.
    if (GameObject* drag = d.pointerDrag.get())
        EE::Execute<IInitializePotentialDragHandler>(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerRouter::Move(int id, Vector2 pos, const RaycastResult& hit) {
    PointerEventData& d = State(id);
    d.delta = pos - d.position;
    d.position = pos;
    d.pointerCurrentRaycast = hit;
    Hover(d, hit.gameObject.get());
    GameObject* drag = d.pressed ? d.pointerDrag.get() : nullptr;
    if (!drag) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(dragThreshold_);
        // Squares are compared, which saves a root: with a threshold of 10, a move of (6, 7) gives
        // 85 against 100 and waits, while (6, 8) gives 100 and begins the drag.
        if (d.useDragThreshold && (pos - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
        EE::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        if (GameObject* press = d.pointerPress.get(); press != drag) {
            // A drag handler above the pressed widget (a scrolling list) takes the pointer over.
            if (press) EE::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
            // The press ends here: if these stayed set, Release would send the widget a second up.
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    if (d.IsPointerMoving()) EE::Execute<IDragHandler>(drag, d, &IDragHandler::OnDrag);
}

void PointerRouter::Up(int id, Vector2 pos, const RaycastResult& hit) {
    PointerEventData& d = State(id);
    d.delta = pos - d.position;
    d.position = pos;
    d.pointerCurrentRaycast = hit;
    if (d.pressed) Release(d, hit.gameObject.get(), true);
    if (id == kMouse) {
        Hover(d, hit.gameObject.get());
        return;
    }
    // A finger that lifts is gone; so is a virtual control's pointer.
    Hover(d, nullptr);
    // Erased last, because d refers into this entry and Hover still needs it to send the exits.
    pointers_.erase(id);
}

void PointerRouter::Cancel(int id) {
    auto it = pointers_.find(id);
    // With no target and no click allowed, the pressed object gets its up and a running drag its
    // end, nothing more.
    if (it != pointers_.end() && it->second.pressed) Release(it->second, nullptr, false);
}

void PointerRouter::Release(PointerEventData& d, GameObject* over, bool allowClick) {
    // Handlers see the press as it was; the pointer itself is free before they run, so
    // one that starts or cancels presses finds it released.
    PointerEventData ev = d;
    GameObject* press = d.pointerPress.get();
    GameObject* drag = d.pointerDrag.get();
    bool click = allowClick && d.eligibleForClick;
    bool dragging = d.dragging;
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;

    if (press) EE::Execute<IPointerUpHandler>(press, ev, &IPointerUpHandler::OnPointerUp);
    // The handler found from the release target must be the pressed object itself: coming up over
    // a button's label still clicks the button, coming up over its neighbour does not.
    if (press && click && EE::GetEventHandler<IPointerClickHandler>(over) == press)
        EE::Execute<IPointerClickHandler>(press, ev, &IPointerClickHandler::OnPointerClick);
    if (drag && dragging) EE::Execute<IEndDragHandler>(drag, ev, &IEndDragHandler::OnEndDrag);
}

void PointerRouter::Hover(PointerEventData& d, GameObject* over) {
    GameObject* old = d.pointerEnter.get();
    if (old == over) return;
    // Objects above both the old and the new target stay entered.
    Transform* common = nullptr;
    // Climbs from the old target to the first ancestor shared with the new one. Going from A/B/C
    // to A/D stops at A, so C and B get exits, D gets an enter and A hears nothing.
    if (old && over)
        for (Transform* t = old->transform(); t && !common; t = t->parent())
            if (over->transform()->IsChildOf(t)) common = t;
    for (Transform* t = old ? old->transform() : nullptr; t && t != common; t = t->parent())
        EE::Execute<IPointerExitHandler>(t->gameObject(), d, &IPointerExitHandler::OnPointerExit);
    // Changed between the two loops, so exit handlers still read the old target in pointerEnter
    // and enter handlers read the new one.
    d.pointerEnter = over;
    for (Transform* t = over ? over->transform() : nullptr; t && t != common; t = t->parent())
        EE::Execute<IPointerEnterHandler>(t->gameObject(), d, &IPointerEnterHandler::OnPointerEnter);
}
