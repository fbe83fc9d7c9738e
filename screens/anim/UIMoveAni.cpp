#include "screens/anim/UIMoveAni.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "screens/UiTransform.h"

namespace {
constexpr float kUnitsPerSecond = 50.0f;
constexpr float kTop = 125.5f;
constexpr Vector3 kRestart{0, -300.5f, 0};
}  // namespace

void UIMoveAni::OnEnable() { ShowAll(true); }
void UIMoveAni::OnDisable() { ShowAll(false); }

void UIMoveAni::Update() {
    float step = kUnitsPerSecond * Time::deltaTime();
    for (auto& bg : BGs) {
        if (!bg) continue;
        // Along its own up axis, in the parent's units (the ones the restart line is in).
        Vector3 p = UiTransform::LocalPosition(bg) + bg->localRotation() * Vector3{0, step, 0};
        UiTransform::LocalPosition(bg, p.y > kTop ? kRestart : p);
    }
}

void UIMoveAni::ShowAll(bool show) {
    for (auto& bg : BGs)
        if (bg) bg->gameObject()->SetActive(show);
}
