/*
 * Advances the road ring by one segment for each Player-tagged collider that enters.
 */
#include "run/road/TriggerNextRoad.h"

#include "platform/physics/Collider.h"
#include "run/road/RoadSetting.h"

void TriggerNextRoad::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("Player") && RoadSetting::Instance)
        RoadSetting::Instance->SetNextRoad();
}
