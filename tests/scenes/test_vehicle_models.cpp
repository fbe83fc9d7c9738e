// The vehicles as they are drawn: every car and bike of the catalogue its own model, the
// paint only on the body, the cockpit in the driver's view, and the measures the run's
// logic relies on unchanged by the models around them.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TransformMatrix.h"
#include "progress/CarTemplateDefaults.h"
#include "run/traffic/CarAI.h"
#include "run/car/HandAniController.h"
#include "run/car/LineCarControl.h"
#include "scenes/cars/CarBody.h"
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/traffic/TrafficTemplates.h"
#include "tests/scenes/SceneTest.h"

namespace {
struct Box3 {
    Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
    Vector3 size() const { return max - min; }
};

// The bounds, in the root's frame, of the meshes drawn with `material` (any, when null).
Box3 DrawnBounds(GameObject* root, const Material* material) {
    Box3 b;
    const Matrix4x4 toRoot = LocalToWorldMatrix(*root->transform()).inverse();
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        if (material && r->sharedMaterial().get() != material) continue;
        const auto* f = r->GetComponent<MeshFilter>();
        if (!f || !f->mesh()) continue;
        const Matrix4x4 m = toRoot * LocalToWorldMatrix(*r->transform());
        for (Vector3 v : f->mesh()->vertices()) {
            const Vector3 p = m.MultiplyPoint3x4(v);
            b.min = Vector3::Min(b.min, p);
            b.max = Vector3::Max(b.max, p);
        }
    }
    return b;
}

bool Under(const Transform* t, const Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Two models differ when some measure of their drawn body is 3 cm apart or more.
// Nothing of the cockpit shows through the glass or the bonnet.
void ExpectInsideTheBody(GameObject* go, const CarShape& shape) {
    const Matrix4x4 toRoot = LocalToWorldMatrix(*go->transform()).inverse();
    for (MeshRenderer* r : go->transform()->Find("Body/Cockpit")->GetComponentsInChildren<MeshRenderer>(true)) {
        const Matrix4x4 m = toRoot * LocalToWorldMatrix(*r->transform());
        float worst = -1;
        for (Vector3 v : r->GetComponent<MeshFilter>()->mesh()->vertices()) {
            const Vector3 q = m.MultiplyPoint3x4(v);
            const float lid = q.z > shape.cowlZ ? CarBody::TopY(shape, q.z) : CarBody::CabinTop(shape, q.z);
            worst = std::max(worst, q.y - lid);
        }
        EXPECT_LT(worst, 0.0f) << r->gameObject()->name << " pokes out of the body by " << worst << " m";
    }
}

// A drawn part's vertices in another transform's frame (the world's, when null).
std::vector<Vector3> VerticesIn(Transform* part, const Transform* frame) {
    std::vector<Vector3> out;
    const Matrix4x4 world = LocalToWorldMatrix(*part);
    const Matrix4x4 m = frame ? LocalToWorldMatrix(*frame).inverse() * world : world;
    for (Vector3 v : part->GetComponent<MeshFilter>()->mesh()->vertices()) out.push_back(m.MultiplyPoint3x4(v));
    return out;
}

bool Differ(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) >= 0.03f || std::fabs(a.y - b.y) >= 0.03f || std::fabs(a.z - b.z) >= 0.03f;
}
}  // namespace

TEST_F(SceneTest, EveryCatalogueVehicleHasItsOwnModelPaintedOnTheBodyOnly) {
    std::vector<Vector3> sizes;
    std::set<const Material*> paints;
    for (int32_t id = 0; id < CarTemplateDefaults::Count(); ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        GameObject* go = Instantiate(CarTemplates::Build(id));
        auto* car = go->GetComponent<LineCarControl>();
        const auto paint = CarTemplates::BodyMaterial(id);
        EXPECT_TRUE(paints.insert(paint.get()).second) << "a paint of its own";

        const Box3 body = DrawnBounds(go, paint.get());
        const Box3 all = DrawnBounds(go, nullptr);
        ASSERT_GT(body.size().z, 0.3f);
        for (const Vector3& other : sizes) EXPECT_TRUE(Differ(body.size(), other)) << "the same proportions as another";
        sizes.push_back(body.size());
        // Wheels, glass, lamps and trim reach past the paint: the body is not all one colour.
        EXPECT_GT(all.size().y, body.size().y - 0.001f);

        std::set<const Material*> others;
        for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>(true)) {
            const std::string name = r->gameObject()->name;
            if (r->sharedMaterial() == paint) {
                EXPECT_TRUE(Under(r->transform(), car->Body)) << name << " is painted outside the body";
                EXPECT_FALSE(car->hand && Under(r->transform(), car->hand->transform())) << name << " is a hand or the rider";
                for (const Ref<Transform>& wheel : car->wheelMesh) EXPECT_FALSE(Under(r->transform(), wheel.get())) << name;
            } else {
                others.insert(r->sharedMaterial().get());
            }
        }
        EXPECT_GE(others.size(), 5u) << "glass, trim, lenses, tyres, metal";
        Destroy(go);
    }
}

TEST_F(SceneTest, TheCockpitIsInTheDriversViewAndTheHandsHoldTheRim) {
    for (int32_t id = 0; id < CarTemplateDefaults::Count(); ++id) {
        if (CarTemplateDefaults::IsMoto(id)) continue;
        SCOPED_TRACE("car " + std::to_string(id));
        // The driver's eye sits under the roof, behind the windscreen.
        const CarShape* shape = CarShapes::Player(id);
        ASSERT_NE(shape, nullptr);
        GameObject* go = Instantiate(CarTemplates::Build(id));
        auto* car = go->GetComponent<LineCarControl>();
        const Vector3 eye = car->cameraFollow1->localPosition();
        EXPECT_GT(shape->roofY, eye.y + 0.06f);
        EXPECT_GT(shape->roofFrontZ, eye.z);
        EXPECT_LT(shape->roofRearZ, eye.z);

        Transform* lens = go->transform()->Find("CameraFollow1/CameraContnier/CameraRig/Lens");
        ASSERT_NE(lens, nullptr);
        const Camera* view = lens->GetComponent<Camera>();
        Transform* hands = car->hand->transform();
        Transform* wheel = hands->Find("SteeringWheel");
        ASSERT_NE(wheel, nullptr);
        for (Transform* t : {wheel, hands->Find("LeftHand"), hands->Find("RightHand"), car->speedPointer.get(), car->gearPointer.get()}) {
            ASSERT_NE(t, nullptr);
            const Vector3 p = view->WorldToViewportPoint(t->position());
            EXPECT_TRUE(p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1 && p.z > view->nearClipPlane())
                << t->gameObject()->name << " out of the driver's view at " << p.x << ", " << p.y;
        }
        ExpectInsideTheBody(go, *shape);
        // Both hands rest on the rim, either side of the hub, in the wheel's plane.
        for (const char* name : {"LeftHand", "RightHand"}) {
            const Vector3 local = wheel->InverseTransformPoint(hands->Find(name)->position());
            EXPECT_NEAR(std::sqrt(local.x * local.x + local.y * local.y), 0.18f, 0.02f) << name;
            EXPECT_NEAR(local.z, 0.0f, 0.01f) << name;
        }
        Destroy(go);
    }
}

TEST_F(SceneTest, TheHandsWrapTheRimAndTheForearmsLeadOutOfViewAtAnySteer) {
    constexpr float kRim = 0.18f, kRimHalfWidth = 0.016f, kRimHalfDepth = 0.017f;
    const CarShape* shape = CarShapes::Player(0);
    GameObject* go = Instantiate(CarTemplates::Build(0));
    auto* car = go->GetComponent<LineCarControl>();
    // The steering is set here, not followed from the car.
    car->hand->GetComponent<HandAniController>()->enabled(false);
    auto* animator = car->hand->GetComponent<Animator>();
    Transform* hands = car->hand->transform();
    Transform* wheel = hands->Find("SteeringWheel");
    const Camera* view = go->transform()->Find("CameraFollow1/CameraContnier/CameraRig/Lens")->GetComponent<Camera>();
    for (float steer : {0.0f, 1.0f, -1.0f}) {
        SCOPED_TRACE("steer " + std::to_string(steer));
        animator->SetFloat("steer", steer);
        driver.RunFor(2.0);
        ASSERT_NEAR(animator->Pose("steer"), steer, 0.01f);
        // The driver looks at the wheel's face from its -z side.
        const Vector3 eye = wheel->InverseTransformPoint(view->transform()->position());
        ASSERT_LT(eye.z, -0.3f);
        for (const char* name : {"LeftHand", "RightHand"}) {
            SCOPED_TRACE(name);
            Transform* hand = hands->Find(name);
            // Some of the hand covers the rim on the driver's side and some reaches round
            // behind it, hugging the rim there: fingers curled round the rim (not a lump
            // sitting on it) that turn with the rim they hold.
            int before = 0, behind = 0;
            float widest = 0;
            for (Vector3 v : VerticesIn(hand, wheel)) {
                const float across = std::fabs(std::sqrt(v.x * v.x + v.y * v.y) - kRim);
                before += across < kRimHalfWidth && v.z < -kRimHalfDepth;
                if (v.z > kRimHalfDepth + 0.005f) {
                    ++behind;
                    widest = std::max(widest, across);
                }
            }
            EXPECT_GT(before, 0);
            EXPECT_GT(behind, 0);
            EXPECT_LT(widest, 0.035f);
            // The forearm leaves the hand downwards and out of the picture.
            const Vector3 grip = view->WorldToViewportPoint(hand->position());
            float lowest = 1;
            for (Vector3 v : VerticesIn(hand->Find("Sleeve"), nullptr)) lowest = std::min(lowest, view->WorldToViewportPoint(v).y);
            EXPECT_LT(lowest, std::min(0.0f, grip.y - 0.1f));
        }
        ExpectInsideTheBody(go, *shape);
    }
    Destroy(go);
}

TEST_F(SceneTest, TheModelsKeepTheMeasuresTheRunReliesOn) {
    // Colliders and mounts are the run's: the models around them may change, these may not.
    struct Case {
        int32_t id;
        Vector3 collider, eye, nearChase, farChase;
    };
    const Case kCases[] = {
        {0, {1.9f, 1.4f, 4.3f}, {-0.35f, 1.24f, -0.1f}, {0, 2.1f, -6.2f}, {0, 3.6f, -9.5f}},
        {11, {1.9f, 1.4f, 4.3f}, {-0.35f, 1.24f, -0.1f}, {0, 2.1f, -6.2f}, {0, 3.6f, -9.5f}},
        {5, {0.8f, 1.4f, 2.2f}, {0, 1.45f, -0.15f}, {0, 1.9f, -4.8f}, {0, 3.2f, -8.0f}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("car " + std::to_string(c.id));
        GameObject* go = Instantiate(CarTemplates::Build(c.id));
        auto* car = go->GetComponent<LineCarControl>();
        EXPECT_EQ(go->GetComponent<BoxCollider>()->size(), c.collider);
        EXPECT_EQ(car->cameraFollow1->localPosition(), c.eye);
        EXPECT_EQ(car->cameraFollow2->localPosition(), c.nearChase);
        EXPECT_EQ(car->cameraFollow3->localPosition(), c.farChase);
        const Vector3 zone = go->transform()->Find("Body/Triggers/FrontZone")->localPosition();
        EXPECT_NEAR(zone.z, c.collider.z > 3 ? 2.72f : 1.6f, 1e-4f);
        EXPECT_NEAR(zone.y, 0.7f, 1e-4f);
        Destroy(go);
    }

    // The traffic: the boxes the rays and the player's contacts meet, and bodies that fit them.
    const std::map<std::string, Vector3> kTraffic = {
        {"AiNormalCompact", {1.7f, 1.442f, 4.0f}}, {"AiNormalEstate", {1.8f, 1.554f, 4.6f}},
        {"AiSportCoupe", {1.9f, 1.148f, 4.4f}},    {"AiSportRoadster", {1.85f, 1.042f, 4.2f}},
        {"AiLongLorry", {2.4f, 3.5f, 9.5f}},       {"AiLongCoach", {2.5f, 3.3f, 11.0f}}};
    std::vector<Vector3> sizes;
    for (const Template& t : TrafficTemplates::Build()) {
        SCOPED_TRACE(t.name);
        ASSERT_EQ(kTraffic.count(t.name), 1u);
        GameObject* go = Instantiate(t);
        const Vector3 collider = go->GetComponent<BoxCollider>()->size();
        const Vector3 want = kTraffic.at(t.name);
        EXPECT_NEAR(collider.x, want.x, 1e-4f);
        EXPECT_NEAR(collider.y, want.y, 1e-3f);
        EXPECT_NEAR(collider.z, want.z, 1e-4f);
        const Material* paint = go->transform()->Find("Body")->GetComponent<MeshRenderer>()->sharedMaterial().get();
        const Box3 body = DrawnBounds(go, paint);
        // The whole model stays within a bumper's reach of its box, so what is seen is what is hit.
        const Box3 all = DrawnBounds(go, nullptr);
        EXPECT_LE(all.size().z, collider.z + 0.15f);
        EXPECT_GE(all.size().z, collider.z - 0.5f);
        EXPECT_LE(all.size().x, collider.x + 0.3f);
        for (const Vector3& other : sizes) EXPECT_TRUE(Differ(body.size(), other));
        sizes.push_back(body.size());
        Destroy(go);
    }
}
