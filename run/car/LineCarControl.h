#pragma once
// The player's vehicle: a car or a motorbike that the driving input moves every physics
// step by direct translation (no physics forces), with a five-gear model for the gauges,
// sound and acceleration, the body and camera-rig feel, skid marks, and the crash and
// continue handling. The rigid body and collider are only there to detect contacts.
// Speeds: `speed` in m/s; `CurrentSpeed` and `MaxSpeed` in km/h.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrectionCurves.h"
#include "run/car/CarPartLinks.h"
#include "run/controller/LastResult.h"
#include "run/car/LineWheel.h"
#include "run/controller/SettledUpdate.h"

class LineCarControl : public Behaviour {
public:
    // The scene in which the car is only shown, never driven.
    static constexpr const char* kGarageScene = "Garage";
    // 28 km/h: the car never rolls slower.
    static constexpr float kMinSpeed = 7.77778f;
    static constexpr float kKmhToMs = 0.27778f;
    // Above this the brake and hard steering lay skid marks.
    static constexpr float kSkidSpeed = 27.0f;
    // A traffic car hit from behind ends the run when the player is faster by more than this.
    static constexpr float kCrashClosingSpeed = 10.0f;
    // What a gentle touch of a car inside the front zone costs.
    static constexpr float kTouchSlowdown = 15.0f;
    static constexpr float kBoostBonus = 20.0f;   // km/h on MaxSpeed while boosting
    static constexpr int32_t NoOfGears = 5;

    // --- template ---
    bool isMoto = false;
    Ref<Transform> cameraTransform;
    Ref<Transform> cameraFollow1, cameraFollow2, cameraFollow3;
    Ref<Transform> cameraContnier;
    Ref<ColorCorrectionCurves> simpleColorCorrection;
    Ref<Camera> carCamera;
    Ref<StartCameraAniLink> startCameraAni;
    Ref<GameObject> light;
    Ref<GameObject> backCamera;
    Ref<Transform> shadowTran;
    std::vector<Ref<TriggerStarLink>> ts;
    Ref<TriggerStarFontLink> tsf;
    Ref<LineCarAudioLink> lineCarAudio;
    Ref<HandAniControllerLink> handAniController;
    Ref<Rigidbody> rigi;
    Ref<Collider> collider;
    Ref<Transform> Body;
    Ref<GameObject> hand;
    Ref<GameObject> rearLight;
    Ref<GameObject> fontLight;
    Ref<LineWheel> leftSkid, rightSkid;
    std::vector<Ref<Transform>> wheelMesh;
    Ref<Transform> steeringWheel;
    Ref<Transform> speedPointer, gearPointer;
    Ref<AudioSource> fullAudioSource;
    Ref<GameObject> flame;
    float maxSteerAngle = 45.0f;

    // --- driving state ---
    float CurrentSpeed = 0.0f;
    int32_t full = 0;
    float speed = 0.0f;
    float Brake = 0.0f;
    float Acc = 0.0f;
    float Fuel = 0.0f;
    float MaxSpeed = 0.0f;
    float acc = 0.0f;
    int32_t m_GearNum = 0;
    float m_GearFactor = 0.0f;
    float Revs = 0.0f;
    float overZ = 0.0f;
    bool useFull = false;
    int32_t bodyRotationY = 3;
    int32_t bodyRotationX = 0;
    float bodyRotationZ = 1.5f;
    float pitch = 0.0f;   // template
    float cameraMaxZ = -0.05f;
    float targetCameraZ = 0.0f;
    float targetCameraZGear = 0.0f;
    int32_t cameraspeed = 1;
    int32_t cameraspeedGear = 2;
    float targetAngleCameraX = 0.0f;
    float targetAngleCameraXspeed = 5.0f;
    float f = 0.0f;
    Quaternion target;
    bool wheelControl = false;
    int32_t Xspeed = 15;
    Vector3 motoSteeringWheeAngleBC;   // template
    AnimationCurve bodyAnimationCurve;  // template
    float steerInput = 0.0f;
    bool changeGear = false;
    bool changeGearing = false;
    float changeGearTime = 0.0f;
    float changeGearAmplitude = 1.0f;
    float speedPointerAngleZ = 0.0f;
    float gearPoniterAngleZ = 131.0f;
    // The first gear is taken without a shift, so its end angle is set here.
    float targetPointAngleZ = 131.0f - 34.0f;
    bool geraUp = false;

    // The driving model, every physics step (and every frame after a crash).
    void Move(float steer, float accel, int32_t brake);
    void SetCarConfig(int32_t index);
    void OnBrakeSkid(bool b);
    void CollisionOver(bool b);
    void GetLife();
    void OpenOrCloseFontLight(int32_t ignored = 0);

    void Awake() override;
    // Runs only after a crash (the component is disabled while driving): the crash slide.
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void ApplyThrottle(float accel, int32_t brake, float dt);
    void UpdateGearFactor(float dt);
    void UpdateRevs(float dt);
    void Gear();
    void ChangeGear(float dt);
    void GearChange();
    void UpdateSteerSkid(float steer, int32_t brake);
    void SetPointerAngle();
    void SetSkiding(bool left, bool right);
    void StopSkidAudio();
    void Crash(GameObject* other);
    int32_t CameraPoint() const;

    // Per-step rotations kept while their inputs hold, and the shadow left alone once its
    // Euler-angle round trip has settled (it does within a few steps; the needles, the body's
    // lean and the camera tilt follow speed and steering and almost never do).
    LastResult<Quaternion, float> wheelSpin_;                    // the wheels' turn at `speed`
    LastResult<Quaternion, float, float, float> bodyTarget_;     // the body's lean as Euler angles
    SettledUpdate<Transform*, Quaternion, Quaternion> shadowLevel_;
};
