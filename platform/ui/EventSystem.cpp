/*
 * Feeds pointer input to one shared PointerRouter and holds the one current selection, both as
 * function-local statics behind static methods. Each frame Input() brings the canvases up to date,
 * raycasts and routes the pointer events in order, then runs the virtual controls and the
 * navigation input. PressObject() and ReleaseObject() reach the same router with a made-up hit on
 * a given widget, so such presses follow the same path as real ones.
 */
#include "platform/ui/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/NavigationInput.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/VirtualControls.h"

namespace {
PointerRouter& Router() {
    static PointerRouter router;
    return router;
}

Ref<GameObject>& Selection() {
    static Ref<GameObject> selected;
    return selected;
}

// A widget's centre on the screen, where a virtual press lands.
RaycastResult HitOn(GameObject* target) {
    RaycastResult hit;
    hit.gameObject = target;
    if (!target) return hit;
    if (auto* rt = target->GetComponent<RectTransform>()) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        // Corners 0 and 2 are opposite, so their mean is the centre: (100, 50) and (260, 80) give
        // (180, 65). World units are taken as screen pixels.
        hit.screenPosition = {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    } else {
        Vector3 p = target->transform()->position();
        hit.screenPosition = {p.x, p.y};
    }
    if (auto* canvas = target->GetComponentInParent<Canvas>()) hit.sortingOrder = canvas->rootCanvas()->sortingOrder();
    return hit;
}
}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem module;
    return module;
}

void EventSystem::Install() {
    InputModule::Install();
    Engine::Get().AddModule(&Instance());
    GUI::Install();
}

void EventSystem::Reset() {
    Router().Clear();
    // Cleared directly, so the old selectable is not re-evaluated here.
    Selection() = nullptr;
    NavigationInput::Reset();
    VirtualControls::Reset();
    GUI::Reset();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const PointerEventData* d = Router().Find(pointerId);
    return d && d->pointerEnter.get();
}

const PointerEventData* EventSystem::pointer(int pointerId) { return Router().Find(pointerId); }
int EventSystem::pixelDragThreshold() { return Router().dragThreshold(); }
void EventSystem::pixelDragThreshold(int px) { Router().dragThreshold(px); }

void EventSystem::PressObject(int pointerId, GameObject* target) {
    RaycastResult hit = HitOn(target);
    Router().Down(pointerId, hit.screenPosition, hit);
}

void EventSystem::ReleaseObject(int pointerId, GameObject* target) {
    RaycastResult hit = HitOn(target);
    const PointerEventData* d = Router().Find(pointerId);
    // Without a target the release happens where the pointer was last known to be, or at the
    // origin for an unknown pointer.
    Router().Up(pointerId, target ? hit.screenPosition : d ? d->position : Vector2{}, hit);
}

void EventSystem::CancelPointer(int pointerId) { Router().Cancel(pointerId); }

GameObject* EventSystem::currentSelectedGameObject() { return Selection().get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = Selection().get();
    if (old == go) return;
    // Stored before the re-tint, so that an Evaluate() asking for the selection gets the new one.
    Selection() = go;
    auto retint = [](GameObject* g) {
        if (!g) return;
        for (Selectable* s : g->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) s->Evaluate();
    };
    retint(old);
    retint(go);
}

void EventSystem::Input() {
    Canvas::ForceUpdateCanvases();
    // A copy: handlers may feed new input while the frame's events are delivered.
    auto events = ::Input::pointerEvents();
    for (const PointerEvent& e : events) {
        // Cast per event, not once up front, as the handlers of an earlier event may have moved or
        // hidden objects.
        RaycastResult hit = GraphicRaycaster::Raycast(e.position);
        switch (e.type) {
            case PointerEvent::Type::Down: Router().Down(e.pointerId, e.position, hit); break;
            case PointerEvent::Type::Move: Router().Move(e.pointerId, e.position, hit); break;
            case PointerEvent::Type::Up: Router().Up(e.pointerId, e.position, hit); break;
        }
    }
    VirtualControls::Update();
    NavigationInput::Update();
}

// Collects the frame's GUI presses, so it has to run before any OnGUI() asks for clicks.
void EventSystem::Render() { GUI::BeginFrame(); }
void EventSystem::AfterGUI() { GUI::EndFrame(); }
