#include "run/input/SteeringWheel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

void SteeringWheel::Start() {
    if (!UI_Element) return;
    GameObject* go = UI_Element->gameObject();
    auto* listener = go->GetComponent<PointerListener>();
    if (!listener) listener = go->AddComponent<PointerListener>();
    // Other listeners on the wheel keep hearing their events.
    Ref<SteeringWheel> self(this);
    auto chain = [self](PointerListener::Callback previous, void (SteeringWheel::*handler)(const PointerEventData&)) {
        return [self, previous = std::move(previous), handler](PointerEventData& e) {
            if (previous) previous(e);
            if (self) (self.get()->*handler)(e);
        };
    };
    listener->onDown = chain(listener->onDown, &SteeringWheel::PressEvent);
    listener->onDrag = chain(listener->onDrag, &SteeringWheel::DragEvent);
    listener->onUp = chain(listener->onUp, &SteeringWheel::ReleaseEvent);
    TakeCentre();
}

void SteeringWheel::TakeCentre() {
    if (!UI_Element) return;
    Vector3 corners[4];
    UI_Element->rectTransform()->GetWorldCorners(corners);
    const Vector2 c0 = RectTransformUtility::WorldToScreenPoint(corners[0]);
    const Vector2 c2 = RectTransformUtility::WorldToScreenPoint(corners[2]);
    const float width = c2.x - c0.x;
    const float height = c2.y - c0.y;
    centre = Vector2(c0.x + width / 2.0f, c2.y - height / 2.0f);
}

float SteeringWheel::PointerAngle(Vector2 position) const {
    const Vector2 d = position - centre;
    const float length = d.magnitude();
    if (length < 1e-5f) return 0.0f;
    const float cosine = Mathf::Clamp(Vector2::Dot(Vector2::up(), d) / length, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

void SteeringWheel::PressEvent(const PointerEventData& eventData) {
    // The window may have been resized since the last press.
    TakeCentre();
    wheelBeingHeld = true;
    wheelPrevAngle = PointerAngle(eventData.position);
}

void SteeringWheel::DragEvent(const PointerEventData& eventData) {
    const Vector2 pointer = eventData.position;
    const float a = PointerAngle(pointer);
    if (Vector2::Distance(pointer, centre) > kDeadZone) {
        // The angle from up is unsigned, so its growth means clockwise on the right
        // half and anticlockwise on the left.
        if (pointer.x > centre.x)
            wheelAngle += a - wheelPrevAngle;
        else
            wheelAngle -= a - wheelPrevAngle;
    }
    wheelAngle = Mathf::Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    wheelPrevAngle = a;
}

void SteeringWheel::ReleaseEvent(const PointerEventData& eventData) {
    DragEvent(eventData);
    wheelBeingHeld = false;
}

void SteeringWheel::Update() {
    // The steering keys and the left stick turn the wheel as a hand would: towards the
    // angle they ask for (full lock for a key), at kKeyTurnSpeed; let go, it springs back.
    const float asked = wheelBeingHeld ? 0.0f : Input::GetAxis("Horizontal");
    if (asked != 0.0f) {
        const float target = asked * maximumSteeringAngle;
        const float step = kKeyTurnSpeed * Time::deltaTime();
        wheelAngle = Mathf::Abs(target - wheelAngle) <= step ? target : wheelAngle + Mathf::Sign(target - wheelAngle) * step;
    } else if (!wheelBeingHeld && !Mathf::Approximately(0.0f, wheelAngle)) {
        const float step = wheelReleasedSpeed * Time::deltaTime();
        if (step > Mathf::Abs(wheelAngle))
            wheelAngle = 0.0f;
        else
            wheelAngle -= Mathf::Sign(wheelAngle) * step;
    }
    if (UI_Element) UI_Element->transform()->localRotation(Quaternion::Euler(0.0f, 0.0f, -wheelAngle));
}
