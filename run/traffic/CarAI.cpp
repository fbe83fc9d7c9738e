/*
 * Drives a traffic car by easing its actual speed, heading and velocity towards targets that other
 * steps set. BeforeGetObject sets the targets for a new life, and FixedUpdate eases towards them
 * each physics step. For sport cars LookAhead casts rays and raises flags; FixedUpdate turns those
 * into target speed changes and calls SteerToLane until the new lane is reached. `change` ties
 * this together: while it is set, no new look-ahead is made.
 */
#include "run/traffic/CarAI.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "run/road/RoadSetting.h"
#include "run/traffic/TrafficLink.h"
#include "run/traffic/TrafficSceneLink.h"

CarAI::CarAI() {
    // The player car asks for a hit car's speed through the link; any car can answer it.
    if (!TrafficLink::carSpeed)
        TrafficLink::carSpeed = [](GameObject* car) {
            // Searches upwards, so a hit on a child part still finds its car; an object that is no
            // traffic car reports speed 0.
            const CarAI* ai = car ? car->GetComponentInParent<CarAI>() : nullptr;
            return ai ? ai->speed : 0.0f;
        };
}

void CarAI::Awake() {
    rigid = GetComponent<Rigidbody>();
    if (RoadSetting::Instance) roadWay = RoadSetting::Instance->roadWay;
    // The ray directions are taken once, in world space, and do not turn with the car. During a
    // lane change they still point along the road.
    const Vector3 f = RayPoint ? RayPoint->forward() : transform()->forward();
    const Vector3 up = transform()->up();
    forward = f;
    back = Quaternion::AngleAxis(180.0f, up) * f;
    left = Quaternion::AngleAxis(-90.0f, up) * f;
    right = Quaternion::AngleAxis(90.0f, up) * f;
    leftForward = Quaternion::AngleAxis(-15.0f, up) * f;
    rightForward = Quaternion::AngleAxis(15.0f, up) * f;
}

void CarAI::BeforeGetObject(::Way way_, Vector3 position, Quaternion rotation) {
    ShowLights(TrafficSceneLink::OpenAiCarLight());
    transform()->position(position);
    way = way_;

    if (TrafficSceneLink::CurrentMode() == ::ModeType::Two) {
        change = true;
        const bool oncoming = way == ::Way::One || way == ::Way::Two;
        Dir = oncoming ? ::Dir::FAN : ::Dir::ZHENG;
        getCarInitAngle = oncoming ? kOncomingAngle : 0.0f;
        // Lanes One and Two get heading 180 and yaw 175, the other two heading 0 and yaw 5.
        const float yaw = oncoming ? kOncomingAngle - kLaneChangeYaw : kLaneChangeYaw;
        rightAngel = Quaternion::Euler(0.0f, yaw, 0.0f);
        leftAngel = Quaternion::Euler(0.0f, -yaw, 0.0f);
        steeringAngle = Quaternion::Euler(0.0f, getCarInitAngle, 0.0f);
        transform()->rotation(steeringAngle);
        // Added to the constraints the body already has; with x frozen, a knock cannot push the
        // car out of its lane.
        if (rigid)
            rigid->constraints(rigid->constraints() | RigidbodyConstraints::FreezePositionX |
                               RigidbodyConstraints::FreezePositionY);
    } else {
        // Also frees a car whose last life ended with `change` still set.
        change = false;
        rightAngel = Quaternion::Euler(0.0f, kLaneChangeYaw, 0.0f);
        leftAngel = Quaternion::Euler(0.0f, -kLaneChangeYaw, 0.0f);
        getCarInitAngle = 0.0f;
        transform()->rotation(rotation);
        steeringAngle = Quaternion::identity();
    }
    // Lane changes count from targetWay, so it must start as the spawn lane.
    targetWay = way;

    float cruise = kCruiseSpeed;
    // Draws 7, 8 and 9 give a cruise between 12 + 4 = 16 and 12 + 8 = 20 m/s, which just reaches
    // kTopSpeed.
    if (aitype == AIType::SPORT && Random::Range(0, 10) >= kFastSportDraw)
        cruise += Random::Range(kFastSportExtraMin, kFastSportExtraMax);
    // Setting both leaves `speed` nothing to ease from; only the body's velocity has to build up
    // from rest.
    targetSpeed = speed = cruise;
    addSpeed = subSpeed = TurnRight = TurnLeft = false;

    // Our bodies keep their motion while their object is inactive; a car taken from the
    // pool must not bring back the drift of its last life.
    if (rigid) {
        rigid->velocity(Vector3::zero());
        rigid->angularVelocity(Vector3::zero());
    }
}

void CarAI::FixedUpdate() {
    const float dt = Time::deltaTime();
    // What Rotate(rotateTemp) does, without turning the same angles into a rotation each time.
    const Quaternion& wheelSpin = wheelSpin_([](Vector3 e) { return Quaternion::Euler(e); }, rotateTemp);
    // Multiplying on the right spins each wheel about its own axis. At 15 degrees a step a full
    // turn takes 24 steps, whatever the car's speed.
    for (Transform* wheel : {fontwheel.get(), backwheel.get()})
        if (wheel) wheel->localRotation(wheel->localRotation() * wheelSpin);

    // With a 0.02 s step the factor is 0.04, so going from 12 towards 9 the first step gives
    // 11.88.
    speed = Mathf::Lerp(speed, targetSpeed, 2.0f * dt);
    Transform* self = transform();
    const Quaternion heading = steeringAngle;
    const float turn = 3.0f * dt;
    // The arguments after the function are the inputs that decide whether the kept result still
    // holds. Anything new that the function reads must be added to them, or a stale value would be
    // reused.
    heading_([self, heading, turn] { return EaseRotation(self, heading, turn); }, self, self->localRotation(),
             ParentRotation(self), heading, turn);
    if (Rigidbody* body = rigid.get()) {
        // Comes after the heading update so that the velocity follows the new rotation. Speed is
        // multiplied in outside the kept value, so a change of speed does not force the direction
        // to be worked out again.
        const Vector3 ahead = ahead_([self](const Quaternion&) { return self->forward(); }, self->rotation()) * speed;
        body->velocity(velocity_([](Vector3 from, Vector3 to, float k) { return Vector3::Slerp(from, to, k); },
                                 body->velocity(), ahead, 3.0f * dt));
        // Spin picked up in a collision fades by a fifth per 0.02 s step.
        body->angularVelocity(spin_([](Vector3 from, float k) { return Vector3::Slerp(from, Vector3::zero(), k); },
                                    body->angularVelocity(), 10.0f * dt));
    }

    if (aitype == AIType::SPORT && !change) {
        t += dt;
        if (t > kLookAheadPeriod) {
            t = 0.0f;
            LookAhead();
        }
    }

    // With both flags set the two cancel and the target holds, and the brake lights end up
    // on: they are plain lamps (meshes, nothing that hears being switched), so they are not
    // switched off only to be switched on again a line later.
    if (addSpeed) {
        if (stop && !subSpeed && stop->activeSelf()) stop->SetActive(false);
        // From 12 m/s the cap of 20 is reached after 0.8 s, and the flag then clears itself.
        targetSpeed += kSpeedChangeRate * dt;
        if (targetSpeed > kTopSpeed) {
            targetSpeed = kTopSpeed;
            addSpeed = false;
        }
    }
    if (subSpeed) {
        if (stop && !stop->activeSelf()) stop->SetActive(true);
        // Braking from 12 to 9 m/s takes 0.3 s. The target then stays low until addSpeed raises it
        // or the car is spawned again.
        targetSpeed -= kSpeedChangeRate * dt;
        if (targetSpeed < kLowSpeed) {
            targetSpeed = kLowSpeed;
            subSpeed = false;
        }
    }

    // The flag itself is passed by reference, so SteerToLane can end the turn.
    if (TurnRight)
        SteerToLane(turnright, kRightBlink, rightAngel, TurnRight);
    else if (TurnLeft)
        SteerToLane(turnleft, kLeftBlink, leftAngel, TurnLeft);
}

void CarAI::SteerToLane(GameObject* signal, float blink, Quaternion heading, bool& turn) {
    lighttimer += Time::deltaTime();
    // The signal lights for a single step each time the timer passes the threshold; the next step
    // finds the timer near zero and switches it off.
    if (lighttimer > blink) {
        if (signal) signal->SetActive(true);
        lighttimer = 0.0f;
    } else if (signal && signal->activeSelf()) {
        signal->SetActive(false);
    }
    // Ends half a metre early, because the car keeps drifting sideways while its heading eases
    // back: for a lane at x 3.5 approached from the left, at 3.0.
    if (Mathf::Abs(transform()->position().x - targetX) > kLaneReached) {
        steeringAngle = heading;
        return;
    }
    // Identity means straight ahead in one-way traffic, the only mode in which lane changes start.
    steeringAngle = Quaternion::identity();
    change = false;
    // The blink above may have lit the signal in this very step.
    if (signal) signal->SetActive(false);
    turn = false;
}

void CarAI::LookAhead() {
    const Vector3 origin = RayOrigin();
    // With z at 15 the ray reaches 20 m ahead.
    if (Sees(origin, forward, ForwardRayLength())) {
        addSpeed = false;
        subSpeed = true;
        intway = static_cast<int32_t>(targetWay);
        const Vector3 side(kDiagonalOffset, 0.0f, 0.0f);
        // The right lane is tried first and needs two clear rays: 4 m sideways, then 11 m at 15
        // degrees from a point 1 m to the side. The left is tried only if the sideways ray on the
        // right is blocked.
        if (!Sees(origin, right, x)) {
            if (!Sees(origin + side, rightForward, xz)) {
                StartLaneChange(+1, TurnRight);
                return;
            }
        } else if (!Sees(origin, left, x)) {
            if (!Sees(origin - side, leftForward, xz)) {
                StartLaneChange(-1, TurnLeft);
                return;
            }
        }
    }
    // Runs last and so overrides the braking chosen above. No turn is under way when a look-ahead
    // is made, so both flags end up false and the target speed holds.
    if (Sees(origin, back, ForwardRayLength())) {
        addSpeed = TurnRight || TurnLeft;
        subSpeed = false;
    }
}

void CarAI::StartLaneChange(int32_t step, bool& turn) {
    // LookAhead has just set subSpeed, so with addSpeed the two balance and the car changes lanes
    // at a steady target speed.
    change = addSpeed = turn = true;
    const int32_t lane = intway + step;
    // A lane off the road leaves `change` and `addSpeed` set: the car makes no more
    // decisions until it is spawned again.
    if (lane < 0 || lane >= kWayCount || lane >= static_cast<int32_t>(roadWay.size())) {
        turn = false;
        return;
    }
    // Recorded at the start of the move: from lane 1 with step +1 the target is lane 2, and the
    // next change counts from there.
    targetWay = static_cast<::Way>(lane);
    targetX = roadWay[static_cast<size_t>(lane)];
}

bool CarAI::Sees(Vector3 origin, Vector3 direction, float length) const {
    const Transform* own = transform()->root();
    // All hits are examined because the nearest may be one of this car's own colliders. Cars must
    // not share a root object, or they would not see each other.
    for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, length, obstacleLayers))
        if (hit.transform && hit.transform->root() != own) return true;
    return false;
}

void CarAI::ShowLights(bool on) {
    for (GameObject* light : {turnright.get(), turnleft.get(), stop.get()})
        if (light) light->SetActive(on);
}

Vector3 CarAI::RayOrigin() const { return RayPoint ? RayPoint->position() : transform()->position(); }
