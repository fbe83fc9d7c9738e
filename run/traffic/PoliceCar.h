#pragma once
// A pursuer that keeps pace with the player's car. It accelerates from behind until it is
// 10 m ahead, then eases back towards 2 m/s below the player's speed until it is level
// again, and repeats. While catching up it looks down each lane every 0.2 s and moves into
// the freest one; once well ahead it weaves across to block the player. It never touches
// the player (its colliders are triggers tagged "Police", which only light the player's
// near-miss markers) and takes no part in scoring.
//
// No mode of the run creates one: it is scene data of the maps that want a chase. The
// scene may name the pursued car; otherwise it pursues the current run's car, and with no
// run it waits where it stands.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

class LineCarControl;

class PoliceCar : public Behaviour {
public:
    static constexpr const char* kTag = "Police";
    static constexpr int32_t kMaxLanes = 4;
    // The lane rays see layers 2, 10 and 13: the engine's "Ignore Raycast" layer, traffic
    // and whatever closes a lane. The player car (Default) is not among them.
    static constexpr int kLaneRayLayers = 9220;
    static constexpr float kLaneRayLength = 1000.0f;   // m
    // Rays to identical obstacles differ by micrometres; a higher lane must be freer than
    // this to win, so equal lanes really do keep the lower one.
    static constexpr float kLaneTie = 0.01f;           // m
    static constexpr float kScanPeriod = 0.2f;         // s between lane scans
    // Catching up it passes the player by this much before it drops back.
    static constexpr float kLeadDistance = 10.0f;      // m
    static constexpr float kCatchUpAcceleration = 5.0f;  // m/s²
    // km/h to m/s as the chase has always reckoned it (a touch under 1/3.6), so the
    // pursuer settles a little slower than the player.
    static constexpr float kKmhFactor = 0.277f;
    static constexpr float kDropBack = 2.0f;           // m/s below the player while ahead
    static constexpr float kRoadBehind = 2.0f;         // m the lane markers trail the car
    static constexpr float kLaneTolerance = 0.2f;      // m off the target x that counts as there
    static constexpr float kLaneSeekSpeed = 5.0f;      // m/s sideways into the chosen lane
    static constexpr float kBlockShare = 0.04f;        // sideways speed while blocking, share of speed
    static constexpr float kBlockSteerRate = 2.0f;     // per second
    static constexpr float kBeaconTurn = 10.0f;        // degrees per physics step
    static constexpr float kBlinkPeriod = 0.2f;        // s

    // --- scene data ---
    Ref<Transform> road;                       // carrier of the lane markers, not a child of the car
    Ref<Transform> body;
    Ref<Transform> Wheel1, Wheel2;
    Ref<Transform> BlueLight, RedLight;
    std::vector<Ref<Transform>> roadWays;      // one marker per lane (at most four), children of road
    float speed = 0.0f;                        // m/s
    float angle = 0.0f;                        // body yaw at full steering, degrees
    float angleSpeed = 0.0f;                   // rate of the body's turn
    Ref<LineCarControl> player;                // empty: the current run's car
    Ref<AudioSource> audio;                    // siren

    // --- state ---
    std::array<RaycastHit, kMaxLanes> hit{};   // latest ray result of each lane
    float gotoRoad = 0.0f;                     // x of the chosen lane
    int32_t roadId = 0;
    float t = 0.0f;                            // s since the last lane scan
    Quaternion target = Quaternion::identity();
    float steer = 0.0f;                        // -1..1
    float d = kLeadDistance;                   // hysteresis: 10 while catching up, 0 once ahead
    float dis = 0.0f;                          // free road ahead in the chosen lane
    LayerMask lm = kLaneRayLayers;

    void Start() override;
    void FixedUpdate() override;

    // Blinks a traffic car out: hidden, shown, hidden, shown 0.2 s apart, then back to the
    // traffic pool. Run it as a routine of this car.
    Routine HideCar(GameObject* obj);

private:
    LineCarControl* Pursued();
    void Pace(const LineCarControl& car, float dt);
    void ScanLanes();
    void ChooseLane();
    void Move(const LineCarControl& car, float dt);
    int32_t LaneCount() const;
};
