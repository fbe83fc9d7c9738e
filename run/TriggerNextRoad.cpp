/*
 * Passes the player's entry on to the road singleton, and does nothing without one.
 */
#include "run/TriggerNextRoad.h"

#include "platform/physics/Collider.h"
#include "run/RoadSetting.h"

void TriggerNextRoad::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("Player") && RoadSetting::Instance)
        RoadSetting::Instance->SetNextRoad();
}
