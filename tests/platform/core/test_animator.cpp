/*
 * Checks that Animator ignores writes to undeclared or wrongly typed parameters, and that its pose
 * follows the parameters only while scaled time passes.
 */
#include <gtest/gtest.h>

#include "platform/core/Animator.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {
TEST_F(EngineTest, AnimatorIgnoresUnknownNamesAndFreezesAtTimeScaleZero) {
    auto* a = GameObject::Create("hands")->AddComponent<Animator>();
    a->AddFloat("steer");
    a->AddBool("shiftgear");
    a->SetFloat("nope", 3);   // ignored
    a->SetBool("steer", true);   // wrong type: ignored
    EXPECT_FALSE(a->HasParameter("nope"));
    EXPECT_EQ(a->GetFloat("nope"), 0.0f);
    a->SetFloat("steer", 1);
    a->SetBool("shiftgear", true);
    EXPECT_EQ(a->GetFloat("steer"), 1.0f);
    EXPECT_TRUE(a->GetBool("shiftgear"));

    Time::timeScale(0);
    driver.RunFor(1.0);
    // The parameter already reads 1, but a second at scale zero gives the pose no time to move
    // towards it.
    EXPECT_EQ(a->Pose("steer"), 0.0f);
    EXPECT_EQ(a->playbackTime(), 0.0);
    Time::timeScale(1);
    driver.RunFor(1.0);
    EXPECT_NEAR(a->Pose("steer"), 1.0f, 1e-3f);
    EXPECT_NEAR(a->Pose("shiftgear"), 1.0f, 1e-3f);
}
}  // namespace
