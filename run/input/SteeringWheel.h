#pragma once
// The on-screen steering wheel: a graphic turned by dragging round its centre, up to
// ±maximumSteeringAngle degrees, that springs back to centre when let go. Dragging
// clockwise (down the right side, up the left) turns it clockwise and steers right. On a
// desktop the steering keys and the left stick turn it too.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"

struct PointerEventData;

class SteeringWheel : public Behaviour {
public:
    // Pointers closer than this to the centre (pixels) turn nothing: the angle is
    // meaningless there.
    static constexpr float kDeadZone = 20.0f;
    // Degrees a second the steering keys or the stick turn the wheel (lock in half a second).
    static constexpr float kKeyTurnSpeed = 400.0f;

    Ref<Graphic> UI_Element;               // scene data: the wheel image
    float maximumSteeringAngle = 200.0f;   // degrees
    float wheelReleasedSpeed = 200.0f;     // degrees per second back to centre
    float wheelAngle = 0.0f;               // degrees, positive clockwise on screen
    float wheelPrevAngle = 0.0f;
    bool wheelBeingHeld = false;
    float f = 1.0f;                        // scene data: steering = f × wheelAngle / maximumSteeringAngle
    Vector2 centre;                        // screen pixels

    void PressEvent(const PointerEventData& eventData);
    void DragEvent(const PointerEventData& eventData);
    void ReleaseEvent(const PointerEventData& eventData);

    void Start() override;
    void Update() override;

private:
    void TakeCentre();
    // Unsigned degrees between screen up and the pointer seen from the centre.
    float PointerAngle(Vector2 position) const;
};
