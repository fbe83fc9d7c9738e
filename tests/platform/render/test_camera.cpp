/*
 * Checks the camera's mapping between world, viewport and pixels, and the matrices under it,
 * without opening a window. The fixture fixes the screen at 800 by 600 on top of a clean engine,
 * so expected pixels can be worked out by hand, and puts the size back afterwards. The tests go
 * from single points through the projection to camera choice and drawing order. The last one
 * leaves cameras aside and compares composed transform matrices with what the transforms
 * themselves compute.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TransformMatrix.h"
#include "tests/support/EngineFixture.h"

namespace {
// Half of a 60° vertical view is 30°, so at depth d the top edge of the view lies d × 0.577 above
// the axis: 5.77 units at depth 10.
constexpr float kTan30 = 0.57735027f;

class CameraTest : public EngineTest {
protected:
    // The size is set after the base has prepared the engine. With 800 by 600 the screen centre is
    // (400, 300) and the aspect 4:3, which the expected values below rely on.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
    }
    // The screen size is static and outlives the test, so it is set to 1280 by 720 here instead of
    // leaking into later ones.
    void TearDown() override {
        Screen::SetSize(1280, 720);
        EngineTest::TearDown();
    }
    Camera* MakeCamera(const std::string& name = "cam") { return GameObject::Create(name)->AddComponent<Camera>(); }
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, WorldToScreenPointPutsTheFrustumEdgesOnTheScreenEdges) {
    Camera* cam = MakeCamera();   // at the origin looking down +z, 60° vertical
    const float aspect = 800.0f / 600.0f;
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{0, 0, 10}, {400, 300, 10}},
        {{0, 10 * kTan30, 10}, {400, 600, 10}},
        {{0, -10 * kTan30, 10}, {400, 0, 10}},
        {{10 * kTan30 * aspect, 0, 10}, {800, 300, 10}},
        {{-5 * kTan30 * aspect, 0, 5}, {0, 300, 5}},
    };
    // Screen y grows upwards here, so the top edge is 600. In the last case the left edge at depth
    // 5 is 5 × 0.577 × 1.333 = 3.85 units out and lands on x = 0, with z still the depth.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f);
    }
}

TEST_F(CameraTest, ScreenToWorldPointUndoesWorldToScreenPointForAMovedCamera) {
    Camera* cam = MakeCamera();
    cam->transform()->SetPositionAndRotation({3, 2, -5}, Quaternion::Euler(15, 40, 0));
    cam->fieldOfView(45);
    for (Vector3 p : {Vector3{3, 2, 5}, Vector3{10, -1, 4}, Vector3{0, 4, 20}}) {
        // The depth kept in s.z is what makes the way back possible: x and y alone name a ray, not
        // a point.
        Vector3 s = cam->WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0);
        ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
    }
}

TEST_F(CameraTest, TurningRightPutsWorldForwardOnTheLeftOfTheScreen) {
    Camera* cam = MakeCamera();
    cam->transform()->rotation(Quaternion::Euler(0, 90, 0));   // looking down +x
    // Facing +x, the camera has -z on its right, so a point at z = 1 sits one unit to the left and
    // ten ahead.
    Vector3 s = cam->WorldToScreenPoint({10, 0, 1});
    EXPECT_NEAR(s.z, 10, 1e-3f);
    EXPECT_LT(s.x, 400);
    EXPECT_LT(cam->WorldToScreenPoint({-10, 0, 0}).z, 0);   // behind
}

TEST_F(CameraTest, ProjectionMapsNearAndFarPlanesToGlDepthRange) {
    Camera* cam = MakeCamera();
    cam->nearClipPlane(0.5f);
    cam->farClipPlane(200);
    // World points go through the view matrix first, then the projection. MultiplyPoint must
    // divide by w, or the planes would not come out at -1 and 1.
    Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
    EXPECT_NEAR(vp.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(vp.MultiplyPoint({0, 0, 200}).z, 1.0f, 1e-3f);
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixelRect) {
    Camera* cam = MakeCamera();
    // The rect is in fractions of the screen: a left edge of 0.5 gives x = 400 and a width of 400,
    // so the view's centre moves to 400 + 200 = 600.
    cam->rect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(cam->pixelRect(), Rect(400, 0, 400, 600));
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 10}).x, 600, 1e-2f);
    EXPECT_NEAR(cam->aspect(), 400.0f / 600.0f, 1e-6f);

    cam->rect({0, 0, 1, 1});
    // With a target texture the pixel rect is measured on that texture and no longer on the
    // screen, so the centre height is 128 / 2 = 64.
    cam->targetTexture(std::make_shared<RenderTexture>(256, 128));
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 256, 128));
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 10}).y, 64, 1e-2f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("plain");
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = MakeCamera("tagged");
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    // A tagged camera that is disabled, or whose object is inactive, loses its claim, and the
    // untagged one takes over again.
    tagged->enabled(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->enabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
}

TEST_F(CameraTest, AllCamerasDrawTargetTexturesFirstThenByDepth) {
    Camera* top = MakeCamera("top");
    top->depth(5);
    Camera* base = MakeCamera("base");
    base->depth(-1);
    Camera* mirror = MakeCamera("mirror");
    mirror->depth(10);
    mirror->targetTexture(std::make_shared<RenderTexture>(64, 32));
    Camera* off = MakeCamera("off");
    off->enabled(false);
    // The mirror comes first despite having the highest depth, because it draws into a texture
    // that later cameras may show. The other two follow by depth, -1 before 5, and the disabled
    // camera is left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{mirror, base, top}));
}

TEST(Matrix4x4Test, TransformChainMatchesTransformPoint) {
    // This test has no fixture, so it resets the engine itself before and after its work.
    Engine::Get().Reset();
    auto* parent = GameObject::Create("parent")->transform();
    auto* child = GameObject::Create("child")->transform();
    child->SetParent(parent, false);
    parent->localPosition({1, 2, 3});
    parent->localRotation(Quaternion::Euler(10, 70, -20));
    parent->localScale({2, 1, 0.5f});
    child->localPosition({-1, 0.5f, 4});
    child->localRotation(Quaternion::Euler(-30, 5, 45));
    child->localScale({1, 3, 1});
    // Uneven parent scale above a rotated child gives a sheared result that no single position,
    // rotation and scale can hold, so the whole chain has to be multiplied out.
    Matrix4x4 m = LocalToWorldMatrix(*child);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-4, 0.5f, 2}}) {
        ExpectNear(m.MultiplyPoint3x4(p), child->TransformPoint(p), 1e-4f);
        ExpectNear(WorldToLocalMatrix(*child).MultiplyPoint3x4(child->TransformPoint(p)), p, 1e-4f);
    }
    Matrix4x4 id = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(id(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    // The determinant is the product of the scales, 2 × 3 × -1 = -6; its negative sign is the mark
    // of a mirroring matrix.
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, -1}).determinant(), -6.0f, 1e-6f);
    Engine::Get().Reset();
}
}  // namespace
