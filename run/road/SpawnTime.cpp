/*
 * Creates a single pickup and keeps reusing it, with its active flag telling whether it is free to
 * be placed again.
 */
#include "run/road/SpawnTime.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "run/road/RoadSetting.h"
#include "run/traffic/TrafficSceneLink.h"
#include "run/road/Way.h"

void SpawnTime::Awake() {
    if (TrafficSceneLink::CurrentMode() == ::ModeType::Timer) enabled(true);
}

void SpawnTime::Start() {
    go = Instantiate(addTime);
    if (go) go->SetActive(false);
    if (RoadSetting::Instance) roadWay = RoadSetting::Instance->roadWay;
}

void SpawnTime::Update() {
    timer += Time::deltaTime();
    // The timer also runs while the pickup is showing: hidden 2 s after placement it waits about 3
    // s more, hidden after 8 s it is placed on the next update.
    if (timer <= restartime || !go || go->activeSelf() || roadWay.empty()) return;
    const int32_t lane = Random::Range(0, kWayCount);
    const Vector3 here = transform()->position();
    // The modulo keeps the index valid when the road has fewer than four lanes: with three, draw 3
    // uses lane 0.
    pos = Vector3(roadWay[static_cast<size_t>(lane) % roadWay.size()], here.y, here.z);
    go->transform()->position(pos);
    go->SetActive(true);
    timer = 0.0f;
}
