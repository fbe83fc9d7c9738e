/*
 * Fades a tint over time and builds the mesh for a canvas element. CrossFadeColor records the two
 * ends of a fade and Update moves tint_ between them each frame. BuildMesh takes the geometry from
 * PopulateMesh and passes it through the enabled mesh effects; that geometry carries color_ alone,
 * so a fade never changes it.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiMesh.h"

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    auto* c = GetComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale) {
    // Starting from the current tint lets a new fade interrupt a running one without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    if (duration <= 0.0f) tint_ = target;
}

void Graphic::Update() {
    // Equal colours mean that no fade is running.
    if (tint_ == fadeTo_) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Lands exactly on the target: a lerp at 1 can miss it by a rounding step.
    tint_ = fadeElapsed_ < fadeDuration_ ? Color::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeDuration_) : fadeTo_;
}

void Graphic::BuildMesh(UiMesh& mesh) {
    PopulateMesh(mesh);
    for (BaseMeshEffect* e : gameObject()->GetComponents<BaseMeshEffect>())
        if (e->enabled()) e->ModifyMesh(mesh);
}

void Graphic::PopulateMesh(UiMesh& mesh) { mesh.AddRect(rectTransform()->rect(), {0, 0, 1, 1}, color_); }

bool Graphic::Raycast(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}
