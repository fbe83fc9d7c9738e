#include "run/triggers/TriggerStar.h"

#include "platform/physics/Collider.h"
#include "run/traffic/CarAI.h"

namespace {
// What lights the spark: traffic, road-side barriers and the police.
bool Sparks(const GameObject* other) {
    return other && (other->CompareTag(CarAI::kTag) || other->CompareTag("Wall") || other->CompareTag("Police"));
}
}  // namespace

void TriggerStar::Start() {
    if (go) go->SetActive(false);
}

void TriggerStar::OnTriggerEnter(Collider* other) {
    if (!other || !Sparks(other->gameObject()) || !go) return;
    if (!go->activeSelf()) go->SetActive(true);
    go->transform()->position(transform()->position());
}

void TriggerStar::OnTriggerExit(Collider* other) {
    // The first one out puts the spark out, even if another is still alongside.
    if (!other || !Sparks(other->gameObject()) || !go) return;
    go->SetActive(false);
}
