/*
 * Drives the visual effects around the player's car from pools of objects made once in Awake and
 * then switched on and off. Each LateUpdate looks the car up again and passes it to the flame,
 * streak, crash, shake and rider steps. The sparks are stepped last and need no car, so a burst
 * already in flight finishes without one. The random steps draw from one number sequence, so
 * changing the draws in one alters what the others get.
 */
#include "scenes/run/RunEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/MotoModel.h"

namespace {
struct EffectLooks {
    std::shared_ptr<Material> core = [] {
        auto m = Material::Create(Color(1.0f, 0.95f, 0.7f, 0.9f), "FlameCore");
        m->SetColor("_EmissionColor", Color(1.0f, 0.9f, 0.6f));
        m->renderQueue(RenderQueue::Transparent);
        return m;
    }();
    std::shared_ptr<Material> line = [] {
        auto m = Material::Create(Color(1.0f, 1.0f, 1.0f, 0.28f), "SpeedLine");
        m->SetColor("_EmissionColor", Color(0.7f, 0.75f, 0.8f));
        m->renderQueue(RenderQueue::Transparent);
        return m;
    }();
    std::shared_ptr<Material> spark = [] {
        auto m = Material::Create(Color(1.0f, 0.75f, 0.25f), "CrashSpark");
        m->SetColor("_EmissionColor", Color(1.0f, 0.7f, 0.2f));
        return m;
    }();
    std::shared_ptr<Mesh> coreMesh = Mesh::Box({0.06f, 0.06f, 0.4f}, {0, 0, -0.2f});
    std::shared_ptr<Mesh> lineMesh = Mesh::Box({0.015f, 0.015f, 3.0f});
    std::shared_ptr<Mesh> sparkMesh = Mesh::Box({0.05f, 0.05f, 0.12f});
};

// Built on the first call and then shared, so the pooled shapes use the same few meshes and
// materials.
const EffectLooks& Looks() {
    static const EffectLooks looks;
    return looks;
}

// Null when the manager, the run or the car is absent; a car returned here therefore implies that
// GameMgr::Instance is set.
LineCarControl* PlayerCar() {
    GameMgr* mgr = GameMgr::Instance;
    std::shared_ptr<GameController> run = mgr ? mgr->GameController.lock() : nullptr;
    return run ? run->lineCarControl.get() : nullptr;
}

constexpr float kGravity = 9.8f;
}  // namespace

// Unsigned wraparound keeps the sequence going. The top 24 bits fit a float exactly and give 0 to
// just under 2, so the result runs from -1 to just under 1.
float RunEffects::Noise() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / 8388608.0f - 1.0f;
}

void RunEffects::Awake() {
    for (int i = 0; i < kSpeedLines; ++i) {
        Line l;
        l.go = ModelParts::Shape("SpeedLine", transform(), Looks().lineMesh, Looks().line, Vector3::zero());
        l.go->SetActive(false);
        lines_.push_back(l);
    }
    for (int i = 0; i < kSparks; ++i) {
        Spark s;
        s.go = ModelParts::Shape("Spark", transform(), Looks().sparkMesh, Looks().spark, Vector3::zero());
        s.go->SetActive(false);
        sparks_.push_back(s);
    }
}

void RunEffects::LateUpdate() {
    const float dt = Time::deltaTime();
    LineCarControl* car = PlayerCar();
    if (car) {
        Flame(*car, dt);
        Lines(*car, dt);
        const bool over = GameMgr::Instance && GameMgr::Instance->over;
        // Fires only on the frame the run turns over. Crash comes before Shake and Sparks so that
        // both act on it in the same frame.
        if (over && !wasOver_) Crash(*car);
        wasOver_ = over;
        Shake(*car, dt);
        FirstPerson(*car);
    }
    Sparks(dt);
}

void RunEffects::Flame(LineCarControl& car, float dt) {
    GameObject* flame = car.flame.get();
    if (!flame || !flame->activeSelf()) return;
    // The core is made once, when the flame is first seen active, and as its child it takes on the
    // flame's flickering scale.
    if (!core_) core_ = ModelParts::Shape("FlameCore", flame->transform(), Looks().coreMesh, Looks().core, Vector3::zero());
    flicker_ += dt * 40.0f;
    // The length swings between about 0.45 and 1.25: a sine for the pulse, noise for the
    // roughness.
    const float k = 0.85f + 0.25f * std::sin(flicker_) + 0.15f * Noise();
    flame->transform()->localScale({1.0f + 0.2f * Noise(), 1.0f + 0.2f * Noise(), k});
}

void RunEffects::Lines(LineCarControl& car, float dt) {
    Camera* cam = car.carCamera.get();
    const bool fast = !GameMgr::Instance->over && (car.useFull || car.CurrentSpeed > kLinesFromKmh);
    float target = 0;
    // Without boost the target stops at 0.6: 170 km/h gives 0.5 × 0.6 = 0.3, which settles at 8 of
    // the 28 streaks, while boost shows them all.
    if (fast) target = car.useFull ? 1.0f : Mathf::Clamp01((car.CurrentSpeed - kLinesFromKmh) / 60.0f) * 0.6f;
    lineAmount_ = Mathf::Lerp(lineAmount_, target, Mathf::Clamp01(4.0f * dt));
    // No streaks without an active camera, which also keeps the use of cam in the loop below
    // valid.
    const int shown = cam && cam->gameObject()->activeInHierarchy() ? static_cast<int>(lineAmount_ * kSpeedLines + 0.5f) : 0;
    // Km/h to m/s, then exaggerated: 180 km/h is 50 m/s and streams at 80, or at 110 under boost.
    const float rush = (car.CurrentSpeed / 3.6f) * (car.useFull ? 2.2f : 1.6f);
    for (int i = 0; i < kSpeedLines; ++i) {
        Line& l = lines_[static_cast<size_t>(i)];
        const bool on = i < shown;
        if (l.go->activeSelf() != on) l.go->SetActive(on);
        if (!on) continue;
        l.offset.z -= rush * dt;
        // Replaced once 4 m behind the camera; an offset of exactly zero counts as not yet placed.
        if (l.offset.z < -4.0f || l.offset == Vector3::zero()) {
            // A new streak somewhere round the view, ahead of the camera.
            const float a = Noise() * 3.14159265f, r = 2.2f + 1.6f * std::fabs(Noise());
            l.offset = {r * std::cos(a), r * std::sin(a) * 0.7f, 25.0f + 15.0f * std::fabs(Noise())};
        }
        Transform* t = cam->transform();
        l.go->transform()->position(t->TransformPoint(l.offset));
        l.go->transform()->rotation(t->rotation());
    }
}

// Restarts the whole spark pool from a point ahead of the car's origin and sets the shake timer.
void RunEffects::Crash(LineCarControl& car) {
    shakeLeft_ = kShakeSeconds;
    const Transform* t = car.transform();
    const Vector3 at = t->position() + t->forward() * 2.1f + Vector3::up() * 0.6f;
    // The car's speed counts only up to 30, so the sparks inherit at most 10.5 of forward speed.
    const float carry = std::min(car.speed, 30.0f) * 0.35f;
    for (Spark& s : sparks_) {
        s.life = 0.45f + 0.4f * std::fabs(Noise());
        s.velocity = t->forward() * (carry + 3.0f * Noise()) + t->right() * (6.0f * Noise()) +
                     Vector3::up() * (2.5f + 3.5f * std::fabs(Noise()));
        s.go->transform()->position(at + t->right() * (0.8f * Noise()));
        if (!s.go->activeSelf()) s.go->SetActive(true);
    }
}

void RunEffects::Sparks(float dt) {
    for (Spark& s : sparks_) {
        if (s.life <= 0) continue;
        // Life is tested again after the step so that a spark is hidden on the very frame it runs
        // out.
        s.life -= dt;
        if (s.life <= 0) {
            s.go->SetActive(false);
            continue;
        }
        s.velocity.y -= kGravity * dt;
        Transform* t = s.go->transform();
        Vector3 p = t->position() + s.velocity * dt;
        if (p.y < 0.03f) {   // skip along the road
            p.y = 0.03f;
            // The bounce keeps 35% of the vertical speed, always upwards: -4 becomes 1.4.
            s.velocity.y = std::fabs(s.velocity.y) * 0.35f;
        }
        t->position(p);
        // A velocity near zero has no direction to face, so the last rotation stays.
        if (s.velocity.sqrMagnitude() > 1e-4f) t->rotation(Quaternion::LookRotation(s.velocity));
        // Full width until 0.4 s are left, then shrinking to nothing; faster sparks are drawn
        // longer.
        const float size = Mathf::Clamp01(s.life * 2.5f);
        t->localScale({size, size, 1.0f + 0.1f * s.velocity.magnitude()});
    }
}

void RunEffects::FirstPerson(LineCarControl& car) {
    Camera* cam = car.carCamera.get();
    GameMgr* mgr = GameMgr::Instance;
    std::shared_ptr<GameController> run = mgr ? mgr->GameController.lock() : nullptr;
    if (!cam || !run || !car.isMoto) return;
    const int rider = 1 << MotoModel::kRiderLayer;
    // Only the rider's layer bit changes, and it is put back as soon as another camera mount is
    // chosen.
    const int mask = run->currentCameraParentIndex == 0 ? (cam->cullingMask() & ~rider) : (cam->cullingMask() | rider);
    if (mask != cam->cullingMask()) cam->cullingMask(mask);
}

void RunEffects::Shake(LineCarControl& car, float dt) {
    Camera* cam = car.carCamera.get();
    if (!cam) return;
    if (shakeLeft_ <= 0) {
        if (cam->shake() != Vector3::zero()) cam->shake(Vector3::zero());
        return;
    }
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    // Fades linearly with the time left: at 0.25 s the reach is 0.07 m. The last step sets a zero
    // offset, leaving the camera undisplaced.
    const float k = kShakeMetres * (shakeLeft_ / kShakeSeconds);
    cam->shake(shakeLeft_ > 0 ? Vector3{Noise() * k, Noise() * k, Noise() * k * 0.3f} : Vector3::zero());
}
