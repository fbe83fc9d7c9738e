/*
 * Loads the sandbox scene without a window and checks what it contains and how it behaves over
 * time. The fixture registers the scene with a callback that notes when it was called, then loads
 * it at once, so a test starts with a built scene. One test inspects the objects, and the other
 * drives for thirty simulated seconds.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/sandbox/SandboxScene.h"
#include "tests/support/EngineFixture.h"

namespace {
class SandboxTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The callback writes to this fixture, so the scene is registered afresh for each test
        // before it is loaded.
        RegisterSandboxScene([this] {
            ++extraUiCalls;
            extraUiDuringBuild = Engine::Get().building();
        });
        SceneManager::LoadSceneNow(kSandboxScene);
    }
    // Render settings such as fog are static, so they are reset once the scene itself is gone.
    void TearDown() override {
        EngineTest::TearDown();
        RenderSettings::Reset();
    }
    int extraUiCalls = 0;
    bool extraUiDuringBuild = false;
};

TEST_F(SandboxTest, BuildsARoadACarACameraAndASun) {
    EXPECT_EQ(extraUiCalls, 1);
    // The extra UI has to be made while the scene is still being built, not on a later frame.
    EXPECT_TRUE(extraUiDuringBuild);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::main()->CompareTag("MainCamera"));
    ASSERT_NE(Light::mainDirectional(), nullptr);
    EXPECT_TRUE(RenderSettings::fog());
    GameObject* car = GameObject::Find("Car");
    ASSERT_NE(car, nullptr);
    ASSERT_NE(GameObject::Find("Road"), nullptr);
    auto* body = car->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>();
    auto* cabin = car->transform()->Find("Cabin")->gameObject()->GetComponent<MeshRenderer>();
    // Body and cabin share one material object, so repainting one repaints both.
    EXPECT_EQ(body->material(), cabin->material());
}

TEST_F(SandboxTest, CarCruisesWithTheCameraBehindAndTheRoadUnderIt) {
    Transform* car = GameObject::Find("Car")->transform();
    Transform* road = GameObject::Find("Road")->transform();
    Transform* wheel = car->Find("Wheel");
    Quaternion wheelStart = wheel->localRotation();
    float z0 = car->position().z;
    driver.RunFor(30.0);
    float travelled = car->position().z - z0;
    EXPECT_GT(travelled, 100.0f);
    EXPECT_NE(wheel->localRotation(), wheelStart);

    Transform* cam = Camera::main()->transform();
    EXPECT_LT(cam->position().z, car->position().z);
    EXPECT_GT(cam->position().y, car->position().y);
    // A dot product of unit vectors above 0.9 means the camera points within about 26° of the car.
    EXPECT_GT(Vector3::Dot(cam->forward(), (car->position() - cam->position()).normalized()), 0.9f);
    // The car has gone more than 100 units, yet the road's origin must be less than 12 behind it
    // and never ahead: the road has to move along with the car.
    EXPECT_LE(road->position().z, car->position().z);
    EXPECT_GT(road->position().z, car->position().z - 12.0f);
    Vector3 onScreen = Camera::main()->WorldToViewportPoint(car->position());
    EXPECT_GT(onScreen.y, 0.0f);
    EXPECT_LT(onScreen.y, 1.0f);
    EXPECT_NEAR(onScreen.x, 0.5f, 0.1f);
}
}  // namespace
