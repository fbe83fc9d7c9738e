#pragma once
// One traffic car. The pool hands it to a lane spawner, which places it with
// BeforeGetObject; from then on it drives straight down its lane at a cruising speed set at
// spawn, by its rigid body's velocity. Sport cars in one-way traffic also look ahead once a
// second: they brake behind slower cars and change lanes when the next lane is clear. In
// two-way traffic the two left lanes carry oncoming cars and nobody changes lanes.
// The car never reacts to the player other than through its rays; contacts with the
// player are judged by the player car, which reads `speed`.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "run/traffic/AIType.h"
#include "run/traffic/Dir.h"
#include "run/controller/LastResult.h"
#include "run/controller/SettledUpdate.h"
#include "run/road/Way.h"

class CarAI : public Behaviour {
public:
    // The tag every traffic car carries; triggers and the player car test it.
    static constexpr const char* kTag = "AI";
    static constexpr float kCruiseSpeed = 12.0f;          // m/s (43.2 km/h)
    // Sport cars draw an integer 0..9; this or more (3 in 10) gets a faster cruise.
    static constexpr int32_t kFastSportDraw = 7;
    static constexpr float kFastSportExtraMin = 4.0f;     // m/s on top of the cruise
    static constexpr float kFastSportExtraMax = 8.0f;
    static constexpr float kTopSpeed = 20.0f;             // the target speed never rises past this
    static constexpr float kLowSpeed = 9.0f;              // nor brakes below this
    static constexpr float kSpeedChangeRate = 10.0f;      // m/s of target speed per second
    static constexpr float kLookAheadPeriod = 1.0f;       // seconds between look-aheads
    static constexpr float kLaneReached = 0.5f;           // m from the new lane's x that ends a change
    static constexpr float kRightBlink = 0.1f;            // turn-signal blink thresholds, seconds
    static constexpr float kLeftBlink = 0.5f;
    static constexpr float kOncomingAngle = 180.0f;       // heading of a two-way car in lanes 0 and 1
    static constexpr float kLaneChangeYaw = 5.0f;         // degrees off straight while changing lanes
    static constexpr float kDiagonalOffset = 1.0f;        // m along world x for the diagonal rays

    // --- fields (the template sets the ones marked so) ---
    AIType aitype = AIType::NORMAL;        // template
    ::Way way = ::Way::One;                // lane it was spawned in
    ::Dir Dir = ::Dir::ZHENG;              // template; set at spawn in two-way traffic
    float getCarInitAngle = 0.0f;          // heading at spawn in two-way traffic
    Ref<Rigidbody> rigid;
    Ref<Transform> RayPoint;               // template: front of the car, where the rays start
    bool TurnRight = false;
    bool TurnLeft = false;
    std::vector<float> roadWay;            // lane x positions, from the road
    float speed = 0.0f;                    // m/s, eased towards targetSpeed
    float targetSpeed = 0.0f;
    float targetX = 0.0f;                  // x of the lane being changed to
    ::Way targetWay = ::Way::One;          // lane it is in or changing to
    int32_t intway = 0;
    bool change = false;                   // lane-change decisions suspended
    bool addSpeed = false;
    bool subSpeed = false;
    float t = 0.0f;                        // seconds since the last look-ahead
    Vector3 forward, back, left, right, leftForward, rightForward;   // world ray directions
    float x = 4.0f;                        // m, sideways rays
    float z = 15.0f;                       // m, forward and backward rays are z + 5 long
    float xz = 11.0f;                      // m, diagonal rays
    Ref<GameObject> stop;                  // template: brake lights
    Ref<GameObject> turnright, turnleft;   // template: turn signals
    Ref<Transform> fontwheel, backwheel;   // template: wheel meshes
    Vector3 rotateTemp{15.0f, 0.0f, 0.0f}; // wheel spin per physics step, degrees
    Quaternion steeringAngle = Quaternion::identity();
    Quaternion rightAngel = Quaternion::Euler(0.0f, kLaneChangeYaw, 0.0f);
    Quaternion leftAngel = Quaternion::Euler(0.0f, -kLaneChangeYaw, 0.0f);
    float lighttimer = 0.0f;
    LayerMask obstacleLayers;              // template: what the rays can hit

    CarAI();

    // Places the car in lane `way` and sets it up for a new life on the road.
    void BeforeGetObject(::Way way, Vector3 position, Quaternion rotation);

    // The length of the forward and backward rays.
    float ForwardRayLength() const { return z + 5.0f; }

    void Awake() override;
    void FixedUpdate() override;

private:
    void LookAhead();
    // Starts a change towards lane intway + step; a lane off the road cancels only the turn.
    void StartLaneChange(int32_t step, bool& turn);
    // One step of a lane change under way: blink the signal and steer until the lane is reached.
    void SteerToLane(GameObject* signal, float blink, Quaternion heading, bool& turn);
    // Whether the ray meets something other than this car.
    bool Sees(Vector3 origin, Vector3 direction, float length) const;
    void ShowLights(bool on);
    Vector3 RayOrigin() const;

    // The step's eased values, kept while their inputs hold: a car cruising straight asks
    // for the same ones step after step, and its heading settles on the lane's.
    LastResult<Quaternion, Vector3> wheelSpin_;                     // rotateTemp as a rotation
    SettledUpdate<Transform*, Quaternion, Quaternion, Quaternion, float> heading_;   // eased towards steeringAngle
    LastResult<Vector3, Quaternion> ahead_;                         // forward() at a heading
    LastResult<Vector3, Vector3, Vector3, float> velocity_;         // eased towards ahead · speed
    LastResult<Vector3, Vector3, float> spin_;                      // angular velocity eased to rest
};
