/*
 * Finds the player car by climbing the hierarchy at start and registers itself there, then keeps
 * the list of traffic cars in contact up to date as they enter and leave.
 */
#include "run/triggers/TriggerStarFont.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/physics/Collider.h"
#include "run/traffic/CarAI.h"
#include "run/car/LineCarControl.h"

void TriggerStarFont::Start() {
    Transform* root = transform();
    // A chain shorter than three parents leaves root null, which ends in the logged error below.
    for (int up = 0; up < 3 && root; ++up) root = root->parent();
    lineCarControl = root ? root->gameObject()->GetComponent<LineCarControl>() : nullptr;
    if (!lineCarControl) {
        Debug::LogError("TriggerStarFont: no LineCarControl three levels up from '" + gameObject()->name +
                        "'; gentle touches keep the speed");
        return;
    }
    lineCarControl->tsf = this;
}

void TriggerStarFont::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag(CarAI::kTag)) return;
    if (!Check(other->gameObject())) cars.push_back(other->gameObject());
}

void TriggerStarFont::OnTriggerExit(Collider* other) {
    if (!other || !other->gameObject()->CompareTag(CarAI::kTag)) return;
    // If one object carries several colliders, the first to leave already takes it off the list.
    const GameObject* car = other->gameObject();
    // Cars gone from the scene read as null and go too.
    std::erase_if(cars, [car](const Ref<GameObject>& c) { return !c || c.get() == car; });
}
