#pragma once
// Routes this frame's pointer events to the UI, then presses and releases the widgets of
// held virtual controls, and frames the immediate-mode GUI pass. Install() once at
// start-up: it installs the input module first, so the event system runs after it.
//
// Each event is tried against what is under it (see GraphicRaycaster.h). A press goes to
// the nearest handler from the topmost object hit up through its parents; see
// PointerRouter.h for what follows a press.
//
// It also keeps the current selection, the widget that keys and gamepads work; moving
// it, Submit and Cancel follow the virtual controls (see NavigationInput.h).
#include "platform/core/Engine.h"
#include "platform/ui/PointerEventData.h"

class EventSystem : public EngineModule {
public:
    static void Install();
    // Forgets every pointer, virtual control binding and GUI press (tests, scene resets).
    static void Reset();

    // A UI object is under the pointer (the mouse by default).
    static bool IsPointerOverGameObject(int pointerId = -1);
    // The pointer's state while it is known (the mouse always, fingers while down).
    static const PointerEventData* pointer(int pointerId);
    static int pixelDragThreshold();
    static void pixelDragThreshold(int px);

    // A press of `target` by a pointer that is not on the screen, as a finger on its
    // centre would press it; the release clicks when it is released over the target.
    static void PressObject(int pointerId, GameObject* target);
    static void ReleaseObject(int pointerId, GameObject* target);
    // Ends a press with an up and no click.
    static void CancelPointer(int pointerId);

    // The selected object; null when none, and once it is gone.
    static GameObject* currentSelectedGameObject();
    // Selects `go` (null clears); the old and new selectables re-tint at once.
    static void SetSelectedGameObject(GameObject* go);

    void Input() override;
    void Render() override;
    void AfterGUI() override;

private:
    static EventSystem& Instance();
};
