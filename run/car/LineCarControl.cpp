/*
 * Drives the player's vehicle by moving its transform, and handles its crash and comeback. Move is
 * the driving step: ApplyThrottle changes the speed, the result is capped and turned into motion,
 * then the body, camera, revs, gears, skids and gauges follow from it. A shift runs across several
 * steps, from Gear through the hands to ChangeGear and GearChange, with changeGear and
 * changeGearing as its state. The component stays disabled while driving; CollisionOver enables it
 * so that Update plays the crash slide, and GetLife puts the car back into driving order.
 */
#include "run/car/LineCarControl.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Collision.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "run/input/DrivingInputLink.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "common/ResManager.h"
#include "run/controller/RunScreenLinks.h"
#include "run/car/Skidmarks.h"
#include "common/SoundManager.h"
#include "run/traffic/TrafficLink.h"

namespace {
// What GearChange applies on entering a gear. The falling accFactor makes higher gears pull less:
// with Acc at 10, second gear gives 9 and fifth gives 2.
struct GearSettings {
    float bobHeight;
    float cameraKickZ;
    int32_t kickDecayRate;
    float accFactor;
};
// Index = gear − 1.
constexpr GearSettings kGears[LineCarControl::NoOfGears] = {
    {1.0f, -0.05f, 2, 0.95f},
    {2.0f, -0.15f, 3, 0.90f},
    {1.5f, -0.15f, 3, 0.80f},
    {1.2f, -0.15f, 3, 0.70f},
    {1.0f, -0.15f, 3, 0.20f},
};

constexpr float kGearBand = 0.2f;            // each gear spans a fifth of MaxSpeed
constexpr float kNeedleRest = 131.0f;        // rev needle at the bottom of a band
constexpr float kNeedleStepPerGear = 34.0f;  // its end angle falls this much per gear

GameMgr* Mgr() { return GameMgr::Instance; }
bool RunOver() { return Mgr() && Mgr()->over; }
::GameController* Controller() { return Mgr() ? Mgr()->GameController.lock().get() : nullptr; }
SoundManager* Sound() { return SoundManager::Instance; }
}  // namespace

void LineCarControl::Awake() {
    if (!lineCarAudio) lineCarAudio = GetComponent<LineCarAudioLink>();
    if (!handAniController) handAniController = GetComponent<HandAniControllerLink>();
    if (speedPointer) speedPointerAngleZ = speedPointer->localEulerAngles().z;

    fullAudioSource = gameObject()->AddComponent<AudioSource>();
    fullAudioSource->playOnAwake(false);
    if (!rigi) rigi = GetComponent<Rigidbody>();
    if (!collider) collider = GetComponent<Collider>();

    // Outside the garage the lights start off and the sound and skid wheels are made ready; in the
    // garage the driving camera rig and the hands are removed or hidden.
    if (SceneManager::activeSceneName() != kGarageScene) {
        if (Transform* t = transform()->Find("Body/Light")) {
            fontLight = t->gameObject();
            fontLight->SetActive(false);
        }
        if (Transform* t = transform()->Find("Light")) {
            light = t->gameObject();
            light->SetActive(false);
        }
        if (lineCarAudio) {
            lineCarAudio->enabled(true);
            if (lineCarAudio->source) lineCarAudio->source->enabled(true);
        }
        if (leftSkid && rightSkid) {
            Skidmarks* marks = FindObjectOfType<Skidmarks>();
            leftSkid->Init(marks);
            rightSkid->Init(marks);
        }
        if (simpleColorCorrection) carCamera = simpleColorCorrection->GetComponent<Camera>();
    } else {
        if (backCamera) backCamera->SetActive(false);
        if (startCameraAni) Destroy(startCameraAni->gameObject());
        if (cameraContnier) Destroy(cameraContnier->gameObject());
        if (hand) hand->SetActive(false);
    }

    Xspeed = isMoto ? 25 : 15;

    if (ResManager::Instance && Sound())
        fullAudioSource->clip(ResManager::Instance->Load<AudioClip>(Sound()->ResDir + "dq"));

    if (Body) Body->localPosition(Vector3::zero());
    // Keeps Update, the crash slide, from running until CollisionOver.
    enabled(false);
}

int32_t LineCarControl::CameraPoint() const {
    ::GameController* gc = Controller();
    return gc ? gc->currentCameraParentIndex : -1;
}

void LineCarControl::Move(float steer, float accel, int32_t brake) {
    const float dt = Time::deltaTime();
    steer = Mathf::Clamp(steer, -1.0f, 1.0f);
    accel = Mathf::Clamp(accel, 0.0f, 1.0f);
    // Smoothed for the hands, which read it; the car itself moves by the unsmoothed steer.
    steerInput = Mathf::Lerp(steerInput, steer, 10.0f * dt);

    // The on-screen wheel shows the steering itself; a car's cockpit has nothing to turn.
    if (!wheelControl && isMoto) {
        if (steeringWheel) {
            Quaternion bar = transform()->rotation() *
                             Quaternion::Euler(motoSteeringWheeAngleBC.x, motoSteeringWheeAngleBC.y,
                                               steer * maxSteerAngle + motoSteeringWheeAngleBC.z);
            steeringWheel->rotation(Quaternion::Lerp(steeringWheel->rotation(), bar, 5.0f * dt));
        }
        if (cameraTransform) {
            float x = cameraTransform->localPosition().x;
            cameraTransform->localPosition(Vector3(x + (0.08f * steer - x) * Mathf::Clamp01(20.0f * dt), 0, 0));
            cameraTransform->localRotation(
                Quaternion::Lerp(cameraTransform->localRotation(), Quaternion::Euler(0, 0, -8.0f * steer), 2.0f * dt));
        }
    }

    // Has to run before the speed limits, which correct its result, and before the body and camera
    // easing, which uses the targets it sets.
    ApplyThrottle(accel, brake, dt);
    f = Mathf::Clamp01(accel + static_cast<float>(brake) + static_cast<float>(full));

    if (speed * 3.6f >= MaxSpeed) {
        // The rounded kKmhToMs matters to the gears: at a MaxSpeed of 200 the cap stores 55.556
        // m/s, which reads back as 200.0016 km/h. That tiny excess is what lets Gear pass its last
        // threshold, a ratio of 1, into fifth.
        speed = MaxSpeed * kKmhToMs;
    } else if (speed < kMinSpeed) {
        // Braking at the floor speed thus levels the camera slowly, in place of the 5 degree tilt
        // ApplyThrottle has just set.
        speed = kMinSpeed;
        targetAngleCameraX = 0.0f;
        targetAngleCameraXspeed = 0.3f;
    }

    // The cockpit view moves the car 1.3 times as far: at that height the road would
    // otherwise seem to crawl.
    if (CameraPoint() == 0) {
        transform()->Translate(Vector3(0, 0, speed * dt * std::cos(steer * 16.0f * Mathf::Deg2Rad) * 1.3f));
    } else {
        transform()->Translate(Vector3(0, 0, speed * dt));
        // What Rotate(Vector3(speed, 0, 0)) does to each wheel, with the rotation made once.
        if (!wheelMesh.empty()) {
            const Quaternion& spin = wheelSpin_([](float x) { return Quaternion::Euler(Vector3(x, 0, 0)); }, speed);
            for (const Ref<Transform>& wheel : wheelMesh)
                if (wheel) wheel->localRotation(wheel->localRotation() * spin);
        }
    }
    // Steering shifts the car sideways without turning it. At 30 m/s and full steering a car
    // drifts about 10.1 m/s (15 degrees) and a motorbike about 16.5 m/s (25 degrees).
    transform()->Translate(Vector3(speed * dt * std::sin(steer * static_cast<float>(Xspeed) * Mathf::Deg2Rad) * 1.3f, 0, 0));

    if (Body) {
        target = bodyTarget_([](float x, float y, float z) { return Quaternion::Euler(x, y, z); },
                             f * static_cast<float>(bodyRotationX), steer * static_cast<float>(bodyRotationY),
                             steer * bodyRotationZ);
        Body->rotation(Quaternion::Lerp(Body->rotation(), target, 0.2f));
    }

    if (cameraTransform) {
        targetCameraZGear = Mathf::Lerp(targetCameraZGear, 0.0f, dt * static_cast<float>(cameraspeedGear));
        EaseLocalPosition(cameraTransform, Vector3(0, 0, targetCameraZ + targetCameraZGear),
                          dt * static_cast<float>(cameraspeed));
        cameraTransform->localEulerAngles(Vector3::Lerp(cameraTransform->localEulerAngles(),
                                                        Vector3(targetAngleCameraX, 0, 0),
                                                        targetAngleCameraXspeed * dt));
    }

    // Revs, gears and gauges below read this, so it follows the capping.
    CurrentSpeed = speed * 3.6f;

    UpdateRevs(dt);
    // A shift under way blocks the next one, so Gear leaves m_GearNum alone until GearChange has
    // announced it.
    if (!changeGear) Gear();
    if (!RunOver()) {
        ChangeGear(dt);
        UpdateSteerSkid(steer, brake);
    }
    SetPointerAngle();

    if (Transform* shadow = shadowTran.get()) {
        shadowLevel_(
            [shadow] {
                const Quaternion before = shadow->localRotation();
                Vector3 e = shadow->eulerAngles();
                shadow->eulerAngles(Vector3(0, e.y, e.z));
                return SameBits(before, shadow->localRotation());
            },
            shadow, shadow->localRotation(), ParentRotation(shadow));
    }
}

// One pedal state per step, with boosting ahead of the pedals: the brake has no effect while
// useFull holds. The lean is rebuilt from the absolute value of bodyRotationX, so 2 becomes -2 or
// 2 and its size survives, as set by SetCarConfig.
void LineCarControl::ApplyThrottle(float accel, int32_t brake, float dt) {
    const int32_t pitchDown = -Mathf::Abs(bodyRotationX);
    const int32_t pitchUp = Mathf::Abs(bodyRotationX);
    auto easePitch = [&](float to) {
        if (lineCarAudio) lineCarAudio->p = Mathf::Lerp(lineCarAudio->p, to, 10.0f * dt);
    };
    // Each pedal state sets the body's lean, the engine's throttle pitch and the camera rig.
    auto settle = [&](int32_t bodyX, float enginePitch, float cameraX, float cameraZ, int32_t cameraSpeed) {
        bodyRotationX = bodyX;
        easePitch(enginePitch);
        targetAngleCameraX = cameraX;
        targetAngleCameraXspeed = 5.0f;
        targetCameraZ = cameraZ;
        cameraspeed = cameraSpeed;
    };

    if (useFull) {
        speed += 10.0f * dt;
        Fuel -= dt;
        full = 1;
        targetCameraZ = cameraMaxZ;
        bodyRotationX = pitchDown;
        targetAngleCameraX = 0.0f;
        if (Fuel <= 0.0f) {
            // The tank ran dry under the held button: the car takes its bonus back here,
            // so the later release must find no fuel and leave MaxSpeed alone.
            useFull = false;
            // Move caps the speed right after this, so a car above the lower limit drops to it in
            // the same step.
            MaxSpeed -= kBoostBonus;
            if (fullAudioSource) fullAudioSource->Stop();
            full = 0;
            bodyRotationX = pitchUp;
            if (flame) flame->SetActive(false);
        }
    } else if (brake == 0 && accel == 1.0f) {
        // Move's clamp yields exactly 1 for a full pedal, so the equality tests can match.
        // GearChange rewrites acc at the end of a shift.
        speed += acc * dt;
        settle(pitchDown, pitch, 0.0f, cameraMaxZ, 2);
    } else if (brake == 1 && accel == 0.0f) {
        speed -= Brake * dt;
        settle(pitchDown, 0.0f, 5.0f, 0.0f, 2);
    } else if (brake == 0 && accel == 0.0f) {
        speed -= 2.0f * dt;
        settle(pitchDown, 0.0f, 0.0f, 0.0f, 1);
    } else if (brake == 1 && accel == 1.0f) {
        speed -= Brake * dt;
        settle(pitchUp, 0.0f, 5.0f, 0.0f, 2);
    }
    // A partial throttle (no button gives one) changes nothing.
}

// How far the speed has climbed within the gear's band, eased. At 100 of 200 km/h in second gear
// the target is (0.5 - 0.4) / 0.2 = 0.5. A zero MaxSpeed counts as ratio 0.
void LineCarControl::UpdateGearFactor(float dt) {
    float r = MaxSpeed != 0.0f ? CurrentSpeed / MaxSpeed : 0.0f;
    float g = static_cast<float>(m_GearNum);
    float targetFactor = Mathf::Clamp01((r - kGearBand * g) / kGearBand);
    m_GearFactor = Mathf::Lerp(m_GearFactor, targetFactor, 5.0f * dt);
}

void LineCarControl::UpdateRevs(float dt) {
    UpdateGearFactor(dt);
    float n = static_cast<float>(m_GearNum) / static_cast<float>(NoOfGears);
    // Revs rise from a floor that grows with the gear up to 1. In second gear n is 0.4 and the
    // floor 1 - 0.36 = 0.64, so a factor of 0.5 gives 0.82.
    Revs = m_GearFactor + (1.0f - m_GearFactor) * (1.0f - (1.0f - n) * (1.0f - n));
}

// Moves by one gear at most per call. With MaxSpeed 200, second gear gives way to third above 120
// km/h and to first below 80 km/h.
void LineCarControl::Gear() {
    float r = MaxSpeed != 0.0f ? Mathf::Abs(CurrentSpeed / MaxSpeed) : 0.0f;
    const int32_t g = m_GearNum;
    if (g >= 1 && r < kGearBand * static_cast<float>(g)) {
        // First gear is the lowest this reaches; zero is just the state before the first
        // pull-away.
        m_GearNum = g > 2 ? g - 1 : 1;
        // Down into the first gear is silent: no hands, no sound, the HUD keeps its number.
        if (g <= 2) return;
        geraUp = false;
    } else if (r > kGearBand * static_cast<float>(g + 1) && g < NoOfGears) {
        m_GearNum = g + 1;
        if (g == 0) return;   // the first gear is taken silently
        geraUp = true;
    } else {
        return;
    }
    // m_GearNum has changed already, so the revs react at once, while the HUD, the acceleration
    // and the engine sound's gear scale wait for GearChange.
    changeGear = true;
    if (handAniController)
        handAniController->ChangeGear();
    else
        changeGearing = true;   // no hands to pace the shift: the body bob starts at once
}

void LineCarControl::ChangeGear(float dt) {
    if (!changeGearing) return;
    // The bob takes half a second, as the curve runs from 0 to 1 at twice real time.
    changeGearTime += 2.0f * dt;
    if (Body) Body->localPosition(Vector3(0, bodyAnimationCurve.Evaluate(changeGearTime) * changeGearAmplitude, 0));
    if (changeGearTime >= 1.0f) {
        changeGearTime = 0.0f;
        changeGearing = false;
        // Comes after the bob, so the amplitude it sets shapes the next shift's bob, not this
        // one's.
        GearChange();
        changeGear = false;
    }
}

void LineCarControl::GearChange() {
    const int32_t g = m_GearNum;
    if (lineCarAudio) lineCarAudio->OnGearChange(g, geraUp);
    if (HudLink::current) HudLink::current->SetCurrentGear(std::to_string(g));
    if (g >= 1 && g <= NoOfGears) {
        const GearSettings& s = kGears[g - 1];
        changeGearAmplitude = s.bobHeight;
        targetCameraZGear = s.cameraKickZ;
        cameraspeedGear = s.kickDecayRate;
        acc = Acc * s.accFactor;
    }
    targetPointAngleZ = kNeedleRest - kNeedleStepPerGear * static_cast<float>(g);
}

void LineCarControl::SetPointerAngle() {
    if (speedPointer) {
        Vector3 e = speedPointer->localEulerAngles();
        float ratio = MaxSpeed != 0.0f ? CurrentSpeed / MaxSpeed : 0.0f;
        speedPointer->localEulerAngles(Vector3(e.x, e.y, speedPointerAngleZ - 180.0f * ratio));
    }
    // Sweeps from 131 at the bottom of the band to the gear's end angle. Second gear ends at 131 -
    // 68 = 63, so a factor of 0.5 shows 97.
    gearPoniterAngleZ = targetPointAngleZ + (kNeedleRest - targetPointAngleZ) * Mathf::Clamp01(1.0f - m_GearFactor);
    if (gearPointer) {
        Vector3 e = gearPointer->eulerAngles();
        gearPointer->rotation(Quaternion::Euler(e.x, e.y, gearPoniterAngleZ));
    }
}

void LineCarControl::SetCarConfig(int32_t index) {
    switch (index) {
        case 0:
            bodyRotationY = 3;
            // Zero here means no pitch at all in this view, as ApplyThrottle just flips the sign.
            bodyRotationX = 0;
            bodyRotationZ = isMoto ? -15.0f : 1.5f;
            cameraMaxZ = -0.05f;
            break;
        case 1:
            bodyRotationY = 4;
            bodyRotationX = 2;
            bodyRotationZ = 2.0f;
            cameraMaxZ = -0.5f;
            break;
        case 2:
            bodyRotationY = 5;
            bodyRotationX = 2;
            bodyRotationZ = 4.0f;
            break;
        default:
            break;   // the car's far mount keeps the configuration it had
    }
}

void LineCarControl::SetSkiding(bool left, bool right) {
    if (leftSkid) leftSkid->skiding = left;
    if (rightSkid) rightSkid->skiding = right;
}

void LineCarControl::StopSkidAudio() {
    if (leftSkid) leftSkid->StopAuido();
}

void LineCarControl::OnBrakeSkid(bool b) {
    if (rearLight) rearLight->SetActive(b);
    if (!b) {
        SetSkiding(false, false);
        StopSkidAudio();
    } else if (speed > kSkidSpeed && !RunOver()) {
        // Needs more than 27 m/s, about 97 km/h, whereas the brake light follows the pedal at any
        // speed.
        SetSkiding(true, true);
    }
}

void LineCarControl::UpdateSteerSkid(float steer, int32_t brake) {
    if (speed <= kSkidSpeed) return;
    if (steer >= 0.8f) {
        SetSkiding(false, true);
    } else if (steer <= -0.8f) {
        SetSkiding(true, false);
    } else if (brake == 0) {
        SetSkiding(false, false);
        StopSkidAudio();
    }
    // Braking without hard steering keeps the brake's skid as it is.
}

void LineCarControl::OpenOrCloseFontLight(int32_t) {
    if (fontLight) fontLight->SetActive(!fontLight->activeSelf());
}

void LineCarControl::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag("AI")) {
        if (SoundManager* s = Sound()) {
            s->PlayAudio(Random::Range(0, 2) == 1 ? "medium_horn_0" : "medium_horn_1");
            s->PlayAudio("ZQ", transform()->position());
        }
        const float aiSpeed = TrafficLink::CarSpeed(other);
        Transform* aiTransform = collision.rigidbody ? collision.rigidbody->transform() : collision.transform;
        const bool oncoming = Vector3::Angle(transform()->forward(), aiTransform->forward()) > 90.0f;
        // At 40 m/s against 25 the gap of 15 is a crash; at 32 it is 7, which costs speed only if
        // the car is in the front zone. An oncoming car is a crash at any speed.
        const bool hard = speed - aiSpeed > kCrashClosingSpeed || oncoming;
        // Missing map data allows crashes. Where they are not allowed, a hard hit has no effect on
        // speed either.
        const bool crashesAllowed = MapManager::Instance == nullptr || MapManager::Instance->currentMap == nullptr ||
                              MapManager::Instance->currentMap->type != ::ModeType::No;
        if (hard) {
            if (crashesAllowed && !RunOver()) Crash(other);
        } else if (tsf && tsf->Check(other)) {
            speed -= kTouchSlowdown;
        }
    } else if (other->CompareTag("Wall") && !enabled()) {
        if (SoundManager* s = Sound()) s->PlayLoopAuido("Moca");
    }
}

void LineCarControl::OnCollisionExit(const Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Wall"))
        if (SoundManager* s = Sound()) s->StopLoopAudio();
}

void LineCarControl::Crash(GameObject* other) {
    if (SoundManager* s = Sound()) s->PlayAudio("Collsion");
    if (lineCarAudio && lineCarAudio->source) lineCarAudio->source->Stop();
    if (Mgr()) Mgr()->over = true;
    if (::GameController* gc = Controller()) gc->CarCollisionOver(other);
    // A car passes through traffic from then on; a motorbike's rider stays in the scene.
    if (!isMoto) {
        if (rigi) rigi->isKinematic(true);
        if (collider) collider->isTrigger(true);
    }
}

// Switches from driving to the crash slide: the input is disabled and Update, now running, calls
// its OverUpdate instead.
void LineCarControl::CollisionOver(bool) {
    enabled(true);
    if (DrivingInputLink* input = DrivingInputLink::Current()) input->enabled(false);
    // Every crash slides and fades from the start, not from where the last one stopped.
    overZ = 0.0f;
    if (simpleColorCorrection) {
        simpleColorCorrection->saturation(1.0f);
        simpleColorCorrection->enabled(true);
    }
}

void LineCarControl::Update() {
    const float dt = Time::deltaTime();
    if (DrivingInputLink* input = DrivingInputLink::Current()) input->OverUpdate();
    overZ += 20.0f * dt;
    // The body slips back inside the car at 20 units a second, 10 after half a second, while the
    // car itself rolls to a stop.
    if (Body) Body->localPosition(Vector3(0, 0, -overZ));
    speed = Mathf::Lerp(speed, 0.0f, 5.0f * dt);
    transform()->Translate(Vector3(0, 0, speed * dt));
    if (simpleColorCorrection)
        simpleColorCorrection->saturation(Mathf::Lerp(simpleColorCorrection->saturation(), 0.0f, 5.0f * dt));
}

// Returns the car to driving after a crash: Update stops, contacts are solid again, and the body
// offset left by the slide is cleared.
void LineCarControl::GetLife() {
    enabled(false);
    if (DrivingInputLink* input = DrivingInputLink::Current()) input->enabled(true);
    if (simpleColorCorrection) simpleColorCorrection->enabled(false);
    if (Body) Body->localPosition(Vector3::zero());
    if (rigi) rigi->isKinematic(false);
    if (collider) collider->isTrigger(false);
    for (const Ref<TriggerStarLink>& star : ts)
        if (star && star->go) star->go->SetActive(false);
    SetSkiding(false, false);
    if (leftSkid) leftSkid->enabled(true);
    if (rightSkid) rightSkid->enabled(true);
    StopSkidAudio();
    // The list dates from before the comeback; a leftover entry would make Check treat a later hit
    // on that car as a front touch.
    if (tsf) tsf->cars.clear();
    if (Mgr()) Mgr()->over = false;
    // Gear climbs from here one step per shift, even if the speed already fits a higher gear.
    m_GearNum = 1;
    if (HudLink::current) HudLink::current->SetCurrentGear("1");
}
