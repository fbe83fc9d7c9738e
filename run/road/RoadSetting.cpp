/*
 * Recycles road segments in ring order, one per call, with `currentRoad` remembering whose turn it
 * is between calls.
 */
#include "run/road/RoadSetting.h"

#include "platform/core/Transform.h"

void RoadSetting::SetNextRoad() {
    const int32_t count = static_cast<int32_t>(roads.size());
    if (count == 0) return;
    if (currentRoad < 0 || currentRoad >= count) currentRoad = 0;

    if (count >= kMinRingForHiding) {
        for (const Ref<GameObject>& road : roads)
            if (road) road->SetActive(true);
        // In a ring of five with currentRoad 0, segments 0 and 4 are hidden; the next call shows
        // all again, then hides 1 and 0.
        const int32_t before = currentRoad == 0 ? count - 1 : currentRoad - 1;
        if (roads[currentRoad]) roads[currentRoad]->SetActive(false);
        if (roads[before]) roads[before]->SetActive(false);
    }

    if (GameObject* road = roads[currentRoad]) {
        const float z = road->transform()->localPosition().z;
        // Local x and y are reset to 0, so segments must be laid out along their parent's z axis.
        v = Vector3(0.0f, 0.0f, b ? z - distance : z + distance);
        road->transform()->localPosition(v);
    }

    currentRoad += 1;
    if (currentRoad >= count) currentRoad = 0;
}
