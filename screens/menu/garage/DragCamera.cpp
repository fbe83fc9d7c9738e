/*
 * Feeds pointer, key and stick movement into the orbit camera as pixel distances and keeps an idle
 * clock, `time`, that decides when the tour takes over. Pointer events pass on the difference from
 * the last position, while Update polls held input and any fresh press. Input sets the clock back
 * to 0; once it passes kWanderAfter, Update hides the orbit camera and plays the tour. The way
 * back runs through the tour's onStop, installed in Start, which clears `wander` and shows the
 * orbit camera.
 */
#include "screens/menu/garage/DragCamera.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "screens/menu/garage/CameraRotate.h"
#include "screens/menu/garage/GarageTour.h"

namespace {
// Shared by AnyPress and HeldTurn: a stick resting slightly off centre must neither end the tour
// nor turn the view.
constexpr float kStickDeadZone = 0.2f;

bool AnyPress() {
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) return true;
    for (const PointerEvent& e : Input::pointerEvents())
        if (e.type == PointerEvent::Type::Down) return true;
    for (int k = static_cast<int>(KeyCode::A); k < static_cast<int>(KeyCode::Count); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) return true;
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        if (Input::GetGamepadButtonDown(static_cast<GamepadButton>(b))) return true;
    for (GamepadAxis a : {GamepadAxis::LeftX, GamepadAxis::LeftY, GamepadAxis::RightX, GamepadAxis::RightY})
        if (Mathf::Abs(Input::GetGamepadAxis(a)) > kStickDeadZone) return true;
    return false;
}
}  // namespace

void DragCamera::Start() {
    // The tour hands the view back to the orbit camera whenever it stops.
    if (cm) {
        Ref<DragCamera> self(this);
        cm->onStop = [self] {
            if (!self) return;
            self->wander = false;
            if (self->cr) self->cr->Show();
        };
    }
}

void DragCamera::CanWander(bool value) {
    canWander = value;
    time = 0;
}

void DragCamera::StopWander() {
    time = 0;
    // Stop calls onStop before it returns, so the orbit camera is already showing here. The
    // assignment below still matters when there is no tour object or it was not playing.
    if (wander && cm) cm->Stop();
    wander = false;
}

void DragCamera::OnPointerDown(PointerEventData& eventData) {
    lastPos = eventData.position;
    if (cr) cr->drag = true;
    StopWander();
}

void DragCamera::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void DragCamera::OnDrag(PointerEventData& eventData) {
    const Vector2 moved = eventData.position - lastPos;
    if (cr) cr->Drag(moved.x, moved.y);
    lastPos = eventData.position;
}

void DragCamera::OnPointerUp(PointerEventData&) {
    if (cr) cr->drag = false;
    time = 0;
}

Vector2 DragCamera::HeldTurn() const {
    float x = 0, y = 0;
    if (Input::GetKey(KeyCode::Q)) x -= 1;
    if (Input::GetKey(KeyCode::E)) x += 1;
    const float sx = Input::GetGamepadAxis(GamepadAxis::RightX);
    const float sy = Input::GetGamepadAxis(GamepadAxis::RightY);
    if (Mathf::Abs(sx) > kStickDeadZone) x += sx;
    if (Mathf::Abs(sy) > kStickDeadZone) y += sy;
    // At 60 frames a second one held key gives 6 pixels a frame; E with the stick fully right adds
    // up to 12. Unscaled time keeps the turn working when game time is slowed or stopped.
    const float pixels = kKeyTurn * Time::unscaledDeltaTime();
    return {x * pixels, y * pixels};
}

void DragCamera::Update() {
    if (AnyPress()) StopWander();
    const Vector2 turn = HeldTurn();
    if (turn.x != 0 || turn.y != 0) {
        // A key held down gives no new press for AnyPress to see, so the wait is restarted here on
        // each frame it turns the view.
        time = 0;
        if (cr) cr->Drag(turn.x, turn.y);
    }
    if (!canWander) return;
    // The paint view stays while the colour page is open.
    if (cr && cr->setTarget) time = 0;
    // A finger resting on the area without moving still holds the clock, because `drag` stays set
    // until OnPointerUp.
    if (!cr || !cr->drag) time += Time::deltaTime();
    if (!wander && time > kWanderAfter && cm && cr) {
        // Set first, since `time` goes on growing during the tour and would otherwise start it
        // again each frame. The orbit yaw is passed on so that the tour begins on the same side of
        // the car.
        wander = true;
        cr->Hide();
        cm->Play(cr->xDeg);
    }
}
