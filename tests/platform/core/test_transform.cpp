/*
 * Fixes the conventions of the rotation math and checks that transforms combine them correctly
 * through a hierarchy. The quaternion tests need no engine and work on plain values; the transform
 * tests build small parent chains, write to one node and read the world or local pose of another.
 * Hand-worked results are compared within a tolerance, but the test of remembered poses demands
 * exact equality. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct AxisCase {
    Vector3 euler;
    Vector3 axis;
    Vector3 expected;
};

class EulerConvention : public ::testing::TestWithParam<AxisCase> {};

// Left-handed with y up and z forward: a positive yaw turns forward towards right. The last case,
// pitch 90 then yaw 90, sends up to forward and then forward to right.
TEST_P(EulerConvention, RotatesAxesLeftHanded) {
    const AxisCase c = GetParam();
    ExpectNear(Quaternion::Euler(c.euler) * c.axis, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, EulerConvention,
    ::testing::Values(AxisCase{{0, 90, 0}, Vector3::forward(), Vector3::right()},   // yaw right
                      AxisCase{{0, -90, 0}, Vector3::forward(), Vector3::left()},
                      AxisCase{{90, 0, 0}, Vector3::forward(), Vector3::down()},    // pitch nose down
                      AxisCase{{0, 0, 90}, Vector3::right(), Vector3::up()},        // roll
                      // z first, then x, then y: roll 90 then yaw 90 sends right to up
                      AxisCase{{0, 90, 90}, Vector3::right(), Vector3::up()},
                      AxisCase{{90, 90, 0}, Vector3::up(), Vector3::right()}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Quaternions, EulerAnglesReadBackInZeroTo360) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 200, 5}, Vector3{-30, -45, -60}}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // Compares rotations, not angle triples, because different triples can describe the same
        // rotation: -30 and 330 about one axis, for example.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 0.01f);
    }
}

TEST(Quaternions, BlendTakesTheShortArcAndClamps) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    Quaternion b2{-b.x, -b.y, -b.z, -b.w};   // same rotation, other hemisphere
    // The short way from 10 to 350 degrees passes through 0, so halfway is the identity; the long
    // way would end up at 180. A quaternion and its negation are one rotation, so the sign of the
    // input must not change the path.
    Quaternion mid = Quaternion::Lerp(a, b2, 0.5f);
    EXPECT_LT(Quaternion::Angle(mid, Quaternion::identity()), 0.01f);
    // A factor of 2 is clamped to 1 and stops at b instead of running on to 330 degrees.
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, 2.0f), b), 0.01f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 0.01f);
}

TEST(Quaternions, LookRotationAndAngleAxis) {
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    // The inputs have lengths 1 and 2, so the result points halfway between them, at 45 degrees,
    // with the length blended to 1.5.
    ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f), Vector3{1, 0, 1}.normalized() * 1.5f);
}

class TransformTest : public EngineTest {
protected:
    // The object has no parent yet, so the position and angles set here are local and world values
    // at once. A test that calls SetParent afterwards chooses which of the two survives.
    Transform* Make(const char* name, Vector3 pos, Vector3 euler = {}, Vector3 scale = Vector3::one()) {
        Transform* t = GameObject::Create(name)->transform();
        t->position(pos);
        t->eulerAngles(euler);
        t->localScale(scale);
        return t;
    }
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* car = Make("car", {10, 0, 5}, {0, 90, 0}, {2, 2, 2});
    Transform* mount = Make("mount", {});
    mount->SetParent(car, false);
    mount->localPosition({0, 1, 1});   // one up, one ahead in the car's frame (scaled by 2)
    // Scale first, then rotate, then move: (0, 1, 1) doubles to (0, 2, 2), the 90 degree yaw turns
    // that into (2, 2, 0), and adding (10, 0, 5) gives (12, 2, 5).
    ExpectNear(mount->position(), {12, 2, 5});
    ExpectNear(mount->forward(), Vector3::right());
    ExpectNear(car->InverseTransformPoint(mount->position()), {0, 1, 1});
    mount->position({10, 0, 5});
    ExpectNear(mount->localPosition(), Vector3::zero());
}

TEST_F(TransformTest, RememberedWorldPoseFollowsEveryWriteAbove) {
    // The child's world pose is read (and remembered) before each write, with or without its
    // parent's; afterwards it must be exactly what composing the local poses gives.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // transforms they act on are rebuilt for each pass and handed in.
        void (*write)(Transform* grand, Transform* other);
    };
    const Case cases[] = {
        {"local position", [](Transform* g, Transform*) { g->localPosition({3, 1, 2}); }},
        {"position", [](Transform* g, Transform*) { g->position({-4, 0, 7}); }},
        {"local rotation", [](Transform* g, Transform*) { g->localRotation(Quaternion::Euler(10, 20, 30)); }},
        {"rotate", [](Transform* g, Transform*) { g->Rotate({0, 33, 0}, Space::World); }},
        {"local scale", [](Transform* g, Transform*) { g->localScale({1, 2, 0.5f}); }},
        {"new parent", [](Transform* g, Transform* o) { g->SetParent(o, false); }},
        {"parent kept, own scale", [](Transform* g, Transform* o) { g->SetParent(o, true); }},
    };
    for (bool readParent : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (readParent ? " (parent read)" : ""));
            Transform* other = Make("other", {1, 2, 3}, {0, 45, 0}, {2, 2, 2});
            // The uneven scale, together with the parent's 15 degree roll below, makes the order
            // of scaling and rotating matter, so composing in the wrong order shows up in the
            // child's position.
            Transform* grand = Make("grand", {5, 0, 0}, {0, 90, 0}, {1, 3, 1});
            Transform* parent = Make("parent", {});
            Transform* child = Make("child", {});
            parent->SetParent(grand, false);
            parent->localPosition({0, 1, 0});
            parent->localRotation(Quaternion::Euler(0, 0, 15));
            child->SetParent(parent, false);
            child->localPosition({1, 0, 2});
            child->localScale({2, 1, 1});
            // These reads are there for their effect: they make the transforms remember a world
            // pose that the write must then invalidate. Without them a stale value could never
            // show up. Reading the parent or not covers a child whose parent was, or was not,
            // asked directly.
            if (readParent) (void)parent->position();
            (void)child->position();
            (void)child->rotation();
            (void)child->lossyScale();
            c.write(grand, other);
            // Exact equality on purpose: a tolerance could hide a slightly stale pose. It holds
            // only if both sides do the same float operations in the same order, so a change in
            // how poses are composed can fail here by a last bit.
            EXPECT_EQ(child->position(), parent->TransformPoint(child->localPosition()));
            // Built after the write, so in the two reparenting cases it starts with other: other,
            // grand, parent, child.
            std::vector<Transform*> chain;   // root first
            for (Transform* t = child; t; t = t->parent()) chain.insert(chain.begin(), t);
            Quaternion rotation = chain.front()->localRotation();
            // Quaternion products depend on order, so the root's rotation stays leftmost and each
            // descendant is multiplied on the right.
            for (size_t i = 1; i < chain.size(); ++i) rotation = rotation * chain[i]->localRotation();
            EXPECT_EQ(child->rotation(), rotation);
            Vector3 scale = child->localScale();
            // Scale is multiplied from the child upwards, the opposite direction to the rotation
            // above. The order can change the last bits, which the exact comparison would notice.
            for (Transform* t = parent; t; t = t->parent()) scale = Vector3::Scale(scale, t->localScale());
            EXPECT_EQ(child->lossyScale(), scale);
            // Every pass creates objects with the same names, so the engine is reset to start the
            // next one clean. Do not use this pass's pointers after this call.
            Engine::Get().Reset();
        }
    }
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    Transform* parent = Make("parent", {5, 0, 0}, {0, 90, 0});
    Transform* kept = Make("kept", {1, 2, 3}, {0, 45, 0});
    Transform* local = Make("local", {1, 2, 3});
    kept->SetParent(parent, true);
    ExpectNear(kept->position(), {1, 2, 3});
    EXPECT_NEAR(kept->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(kept->localEulerAngles().y, 315.0f, 1e-3f);   // 45 - 90, read back in [0, 360)
    local->SetParent(parent, false);
    ExpectNear(local->localPosition(), {1, 2, 3});
    // The yaw turns (1, 2, 3) into (3, 2, -1), and the parent's offset makes that (8, 2, -1).
    ExpectNear(local->position(), Vector3{5, 0, 0} + Quaternion::Euler(0, 90, 0) * Vector3{1, 2, 3});
}

TEST_F(TransformTest, TranslateAndRotateInSelfAndWorldSpace) {
    Transform* t = Make("t", {}, {0, 90, 0});
    t->Translate({0, 0, 1});
    // Self space is the default: after the 90 degree yaw the object's own forward is world right,
    // so the step lands on x. The same vector in world space then moves it along z.
    ExpectNear(t->position(), {1, 0, 0});
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->position(), {1, 0, 1});
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), Vector3::back());
    t->Rotate(Vector3::forward(), 90, Space::World);
    // Facing back, the object's forward lies on the world z axis it is turned about, so it stays
    // put and only up moves, to the left.
    ExpectNear(t->forward(), Vector3::back());
    ExpectNear(t->up(), Vector3::left());
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivates) {
    Transform* hidden = Make("hidden", {});
    hidden->gameObject()->SetActive(false);
    Transform* t = Make("t", {});
    t->SetParent(hidden);
    // The object's own flag is untouched; only the state derived from its ancestors changes. That
    // is why detaching it below brings it back without a SetActive call.
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_FALSE(t->gameObject()->activeInHierarchy());
    t->SetParent(nullptr);
    EXPECT_TRUE(t->gameObject()->activeInHierarchy());
}
}  // namespace
