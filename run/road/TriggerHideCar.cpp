/*
 * Sorts whatever enters by tag, and clears away traffic cars and time pickups.
 */
#include "run/road/TriggerHideCar.h"

#include "platform/physics/Collider.h"
#include "run/road/PoolW.h"

void TriggerHideCar::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag(CarAI::kTag)) {
        if (PoolW::Instance)
            PoolW::Instance->HideAICar(go);
        else
            go->SetActive(false);
    } else if (go->CompareTag("AddTime")) {
        // Being inactive is what SpawnTime checks before it places the pickup again.
        go->SetActive(false);
    }
}
