#pragma once
// The touch area over the garage's 3D view. A finger or the mouse dragged on it turns
// the orbit camera; Q / E and a gamepad's right stick turn it too. With `canWander`, 8 s
// without input (and outside the paint view) start the camera tour, and the next input
// stops it.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

class CameraRotate;
class GarageTour;

class DragCamera : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IInitializePotentialDragHandler,
                   public IDragHandler {
public:
    static constexpr float kWanderAfter = 8.0f;    // s without a finger before the tour
    static constexpr float kKeyTurn = 360.0f;      // pixels a second a held key or full stick drags

    Ref<CameraRotate> cr;   // scene data: the orbit camera
    Ref<GarageTour> cm;     // scene data: the camera tour
    bool canWander = true;  // scene data
    Vector2 lastPos;        // the pointer at the last event, screen pixels
    float time = 0;         // s without a finger on the area
    bool wander = false;    // the tour runs

    // Sets canWander and starts the wait again.
    void CanWander(bool value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Start() override;
    void Update() override;

private:
    void StopWander();
    // Q / E, the right stick: a drag of this frame, in pixels.
    Vector2 HeldTurn() const;
};
