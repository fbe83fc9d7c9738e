/*
 * Sets animator parameters, lets simulated time run, and reads back where the posed transforms
 * ended up. Each fixture builds a bare hierarchy of named parts beside an Animator and the pose
 * under test, then steps one frame so that the pose has started before a test changes anything.
 * The tests run a whole second after each change because the pose moves towards its target over
 * time, and they compare geometry within small tolerances.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/CockpitHandsPose.h"
#include "platform/render/RiderPose.h"
#include "tests/support/EngineFixture.h"

namespace {
// The position is set after parenting and counts from the parent: a head at {0, 0.6, 0} under a
// body at {0, 1, 0} stands at height 1.6 in the world.
Transform* Child(Transform* parent, const std::string& name, Vector3 local) {
    Transform* t = GameObject::Create(name)->transform();
    t->SetParent(parent, false);
    t->localPosition(local);
    return t;
}

// The wheel sits at kWheel with a hand on either side of it at distance kRim, so both the height
// of a hand and its distance from the wheel can be checked against those two constants.
class CockpitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("Cockpit");
        animator = root->AddComponent<Animator>();
        animator->AddFloat("steer");
        animator->AddBool("shiftgear");
        pose = root->AddComponent<CockpitHandsPose>();
        wheel = Child(root->transform(), "SteeringWheel", kWheel);
        // Hands live under the cockpit, not the wheel: the pose carries them.
        left = Child(root->transform(), "LeftHand", kWheel + Vector3{-kRim, 0, 0});
        right = Child(root->transform(), "RightHand", kWheel + Vector3{kRim, 0, 0});
        lever = Child(root->transform(), "GearLever", {0.45f, 0.6f, 0.7f});
        // The sleeves lead from the wrists down and back to the elbows.
        for (Transform* hand : {left, right}) {
            Transform* sleeve = Child(hand, "Sleeve", {0, -0.02f, -0.03f});
            sleeve->localRotation(Quaternion::Euler(-50, 0, 0));
            // Recorded before the first frame, so these are the elbows of the untouched layout.
            // Index 0 is the left arm and 1 the right, the order in which the steering test reads
            // them back.
            elbows.push_back(ElbowOf(sleeve));
        }
        driver.Step(1);
    }
    static constexpr Vector3 kWheel{0, 1, 0.5f};
    static constexpr float kRim = 0.18f;
    // Takes the point one forearm length along the sleeve's own backward axis, so it follows both
    // the position and the rotation of the sleeve.
    Vector3 ElbowOf(const Transform* sleeve) const { return sleeve->TransformPoint(Vector3::back() * pose->forearmLength); }
    std::vector<Vector3> elbows;
    Animator* animator = nullptr;
    CockpitHandsPose* pose = nullptr;
    Transform *wheel = nullptr, *left = nullptr, *right = nullptr, *lever = nullptr;
};

TEST_F(CockpitTest, SteeringTurnsTheWheelAndCarriesBothHandsRoundTheRim) {
    // rightDy is the sign of the right hand's height change. Multiplying by it lets one pair of
    // checks serve both directions: at steer 1 the right hand drops, and a negative change times
    // -1 is positive.
    struct Case {
        float steer, rightDy;
    } cases[] = {{1, -1}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steer);
        animator->SetFloat("steer", c.steer);
        driver.RunFor(1.0);
        // The angle between two rotations has no sign, so full lock either way gives the same
        // number. The hand heights below tell the directions apart.
        EXPECT_NEAR(Quaternion::Angle(wheel->localRotation(), Quaternion::identity()), pose->maxWheelAngle, 0.5f);
        EXPECT_GT((right->position().y - kWheel.y) * c.rightDy, 0.1f);
        EXPECT_LT((left->position().y - kWheel.y) * c.rightDy, -0.1f);
        EXPECT_NEAR(Vector3::Distance(right->position(), wheel->position()), kRim, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(left->position(), wheel->position()), kRim, 1e-4f);
        // Each forearm still reaches from its wrist to where its elbow was.
        for (int i = 0; i < 2; ++i) EXPECT_LT(Vector3::Distance(ElbowOf((i ? right : left)->Find("Sleeve")), elbows[i]), 1e-4f);
    }
    // Starts from full left lock, the last case, so this shows the hands coming back to level.
    animator->SetFloat("steer", 0);
    driver.RunFor(1.0);
    EXPECT_NEAR(right->position().y, kWheel.y, 1e-3f);
}

TEST_F(CockpitTest, ShiftingMovesOnlyTheRightHandToTheLever) {
    animator->SetBool("shiftgear", true);
    driver.RunFor(1.0);
    EXPECT_LT(Vector3::Distance(right->position(), lever->position() + pose->gearGripOffset), 1e-3f);
    EXPECT_NEAR(Vector3::Distance(left->position(), wheel->position()), kRim, 1e-4f);
    animator->SetBool("shiftgear", false);
    driver.RunFor(1.0);
    // Only the distance to the wheel's centre is checked here: the hand is back on the rim.
    EXPECT_NEAR(Vector3::Distance(right->position(), wheel->position()), kRim, 1e-3f);
}

TEST_F(CockpitTest, NothingIsPosedWhilePosingIsOffAndThePoseCatchesUpWhenItIsBack) {
    const Quaternion rest = wheel->localRotation();
    // The switch is static and so not tied to this pose object, which is why the test turns it on
    // again itself.
    ProceduralPose::posing(false);
    animator->SetFloat("steer", 1);
    driver.RunFor(1.0);
    // Compared exactly, since a wheel that is not posed must not move even slightly.
    EXPECT_EQ(wheel->localRotation(), rest);
    ProceduralPose::posing(true);
    driver.RunFor(1.0);
    EXPECT_NEAR(Quaternion::Angle(wheel->localRotation(), Quaternion::identity()), pose->maxWheelAngle, 0.5f);
}

class RiderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* bike = GameObject::Create("Bike");
        animator = bike->AddComponent<Animator>();
        for (const char* p : {"steer", "lean"}) animator->AddFloat(p);
        // Every parameter the tests set is added here, including "lean", which the pose reads only
        // once a test points steerParameter at it.
        for (const char* p : {"shifting", "danger", "reversing"}) animator->AddBool(p);
        pose = bike->AddComponent<RiderPose>();
        body = Child(bike->transform(), "Body", {0, 1, 0});
        head = Child(body, "Head", {0, 0.6f, 0});
        foot = Child(bike->transform(), "LeftFoot", {-0.2f, 0.3f, 0.1f});
        driver.Step(1);
    }
    Animator* animator = nullptr;
    RiderPose* pose = nullptr;
    Transform *body = nullptr, *head = nullptr, *foot = nullptr;
};

TEST_F(RiderTest, EachParameterMovesItsPart) {
    animator->SetFloat("steer", 1);
    driver.RunFor(1.0);
    // The x part of a unit up vector is the sine of the lean, so 0.3 asks for at least about 17
    // degrees.
    EXPECT_GT(body->up().x, 0.3f);   // leans right
    animator->SetFloat("steer", -1);
    driver.RunFor(1.0);
    EXPECT_LT(body->up().x, -0.3f);
    animator->SetFloat("steer", 0);

    animator->SetBool("danger", true);
    driver.RunFor(1.0);
    EXPECT_GT(body->up().z, 0.2f);   // tucked forward

    animator->SetBool("reversing", true);
    driver.RunFor(1.0);
    // Danger is still on and the body still tucked, so the look direction is taken in the body's
    // own space, where the tuck does not count.
    Vector3 look = body->InverseTransformDirection(head->forward());
    EXPECT_GT(std::fabs(look.x), 0.8f);   // looking over a shoulder

    // Read with the earlier poses still in force, so the difference below is the lift from
    // shifting alone.
    float rest = foot->localPosition().y;
    animator->SetBool("shifting", true);
    driver.RunFor(1.0);
    EXPECT_NEAR(foot->localPosition().y - rest, pose->footLift, 1e-3f);
}

TEST_F(RiderTest, ParametersAreNamedByFields) {
    // Changed after the first frame has run, so the pose has to follow the field as it stands now.
    pose->steerParameter = "lean";
    animator->SetFloat("steer", 1);   // no longer read
    driver.RunFor(1.0);
    EXPECT_NEAR(body->up().x, 0, 1e-4f);
    animator->SetFloat("lean", 1);
    driver.RunFor(1.0);
    EXPECT_GT(body->up().x, 0.3f);
}
}  // namespace
