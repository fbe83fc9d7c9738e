#include "run/traffic/PoliceCar.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "run/road/PoolW.h"

void PoliceCar::Start() {
    // A run that opens frozen (behind the first-run reminder) has switched every source
    // off; its unfreeze starts the looping ones, the siren with them.
    if (audio && audio->isActiveAndEnabled()) audio->Play();
}

LineCarControl* PoliceCar::Pursued() {
    // Looked up again while unset: the run's car appears only once the run scene has
    // started, and a new run brings a new car.
    if (!player && GameMgr::Instance)
        if (std::shared_ptr<::GameController> run = GameMgr::Instance->GameController.lock())
            player = run->lineCarControl;
    return player.get();
}

void PoliceCar::FixedUpdate() {
    const LineCarControl* car = Pursued();
    if (!car) return;
    const float dt = Time::deltaTime();
    Pace(*car, dt);
    ChooseLane();
    Move(*car, dt);
}

void PoliceCar::Pace(const LineCarControl& car, float dt) {
    const Vector3 here = transform()->position();
    if (here.z > car.transform()->position().z + d) {
        speed = Mathf::Lerp(speed, car.CurrentSpeed * kKmhFactor - kDropBack, Mathf::Clamp01(dt));
        d = 0.0f;
        return;
    }
    d = kLeadDistance;
    speed += kCatchUpAcceleration * dt;
    if (road) road->position(Vector3(road->position().x, here.y, here.z - kRoadBehind));
    t += dt;
    if (t > kScanPeriod) {
        t = 0.0f;
        ScanLanes();
    }
}

int32_t PoliceCar::LaneCount() const { return std::min(static_cast<int32_t>(roadWays.size()), kMaxLanes); }

void PoliceCar::ScanLanes() {
    for (int32_t i = 0; i < LaneCount(); ++i) {
        const Transform* marker = roadWays[static_cast<size_t>(i)].get();
        if (!marker) continue;
        RaycastHit result;
        // An open lane is as free as the ray is long, not "0 m": otherwise the lane with
        // nothing in it would look the most crowded.
        if (!Physics::Raycast(marker->position(), Vector3::forward(), result, kLaneRayLength, lm))
            result.distance = kLaneRayLength;
        hit[static_cast<size_t>(i)] = result;
    }
}

void PoliceCar::ChooseLane() {
    int32_t best = -1;
    for (int32_t i = 0; i < LaneCount(); ++i) {
        if (!roadWays[static_cast<size_t>(i)]) continue;
        if (best < 0 || hit[static_cast<size_t>(i)].distance > hit[static_cast<size_t>(best)].distance + kLaneTie)
            best = i;
    }
    if (best < 0) return;
    roadId = best;
    gotoRoad = roadWays[static_cast<size_t>(best)]->position().x;
    dis = hit[static_cast<size_t>(best)].distance;
}

void PoliceCar::Move(const LineCarControl& car, float dt) {
    Transform* self = transform();
    self->Translate(Vector3::forward() * (speed * dt));
    for (Transform* wheel : {Wheel1.get(), Wheel2.get()})
        if (wheel) wheel->Rotate(Vector3(speed, 0.0f, 0.0f));
    for (Transform* beacon : {BlueLight.get(), RedLight.get()})
        if (beacon) beacon->Rotate(Vector3(0.0f, kBeaconTurn, 0.0f));

    const Vector3 here = self->position();
    const Vector3 pursued = car.transform()->position();
    if (here.z < pursued.z + kLeadDistance) {
        // Behind or not far enough ahead: into the chosen lane at a fixed sideways speed.
        const float off = here.x - gotoRoad;
        if (off >= kLaneTolerance) {
            self->Translate(Vector3::right() * (-kLaneSeekSpeed * dt));
            steer = -1.0f;
        } else if (off <= -kLaneTolerance) {
            self->Translate(Vector3::right() * (kLaneSeekSpeed * dt));
            steer = 1.0f;
        } else {
            steer = 0.0f;
        }
    } else {
        // Well ahead: drift across in front of the player, gently.
        const float off = here.x - pursued.x;
        const float k = Mathf::Clamp01(kBlockSteerRate * dt);
        const float side = kBlockShare * speed * dt;
        if (off >= kLaneTolerance) {
            self->Translate(Vector3::right() * -side);
            steer = Mathf::Lerp(steer, -1.0f, k);
        } else if (off <= -kLaneTolerance) {
            self->Translate(Vector3::right() * side);
            steer = Mathf::Lerp(steer, 1.0f, k);
        } else {
            steer = Mathf::Lerp(steer, 0.0f, k);
        }
    }

    target = Quaternion::Euler(0.0f, steer * angle, 0.0f);
    if (body) body->rotation(Quaternion::Lerp(body->rotation(), target, dt * angleSpeed));
}

Routine PoliceCar::HideCar(GameObject* obj) {
    Ref<GameObject> car = obj;
    for (bool shown : {false, true, false, true}) {
        if (!car) co_return;
        car->SetActive(shown);
        co_await WaitForSeconds(kBlinkPeriod);
    }
    if (!car) co_return;
    if (PoolW::Instance)
        PoolW::Instance->HideAICar(car);
    else
        car->SetActive(false);
}
