/*
 * Times one lane's spawn attempts and counts the traffic cars inside the trigger volume. The
 * trigger callbacks maintain `can`, which Spawn reads before it asks the pool for a car.
 */
#include "run/road/SpawnCar.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "run/road/PoolW.h"

void SpawnCar::Spawn() {
    timer += Time::deltaTime();
    if (timer < restime) return;
    // The wait restarts before the checks, so an attempt that is refused also costs a fresh delay
    // of 2 to 5 s.
    timer = 0.0f;
    restime = Random::Range(kDelayMin, kDelayMax);

    PoolW* pool = PoolW::Instance;
    if (!pool || pool->ActiveCount() >= pool->aiNum || !can) return;
    // GetAICar has already activated the car and listed it as on the road; BeforeGetObject must
    // follow at once to place it and clear its previous state.
    if (CarAI* car = pool->GetAICar())
        car->BeforeGetObject(way, transform()->position(), transform()->rotation());
}

void SpawnCar::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag(CarAI::kTag)) return;
    can = false;
    aiList.emplace_back(other->gameObject());
}

void SpawnCar::OnTriggerExit(Collider* other) {
    if (!other || !other->gameObject()->CompareTag(CarAI::kTag)) return;
    GameObject* go = other->gameObject();
    // One entry per enter: a car with two tagged colliders leaves only when both have left.
    auto it = std::find_if(aiList.begin(), aiList.end(), [go](const Ref<GameObject>& o) { return o.get() == go; });
    if (it != aiList.end()) aiList.erase(it);
    // A car destroyed inside the volume would otherwise keep the list from emptying and the lane
    // blocked.
    std::erase_if(aiList, [](const Ref<GameObject>& o) { return !o; });
    if (aiList.empty()) can = true;
}
