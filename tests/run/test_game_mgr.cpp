// The run constants holder: what a new process starts with, and a restart of the run.
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "run/controller/GameMgr.h"
#include "tests/support/EngineFixture.h"

namespace {
using GameMgrTest = EngineTest;

// Constructs GameMgr by hand on the test engine, which is enough to point GameMgr::Instance at it,
// then reads its starting values and uses it to restart a registered scene.
TEST_F(GameMgrTest, ANewProcessStartsWithTheRunConstantsAndNoRun) {
    GameMgr mgr;
    EXPECT_EQ(GameMgr::Instance, &mgr);
    EXPECT_FLOAT_EQ(GameMgr::HighSpeed, 100.0f);
    EXPECT_FLOAT_EQ(GameMgr::MiddleSpeed, 60.0f);
    EXPECT_EQ(mgr.garageName, "Garage");
    EXPECT_EQ(mgr.aiNum, 12);
    EXPECT_FALSE(mgr.over);
    EXPECT_EQ(mgr.showOverRateNum, 0);
    EXPECT_FLOAT_EQ(mgr.lastGameTime, 0.0f);
    EXPECT_EQ(mgr.tgcount, 0);
    EXPECT_TRUE(mgr.GameController.expired());
}

TEST_F(GameMgrTest, RestartGameRunsTimeAgainAndReloadsTheActiveScene) {
    int builds = 0;
    SceneManager::RegisterScene("Play2", [&] { ++builds; });
    SceneManager::LoadSceneNow("Play2");
    GameMgr mgr;
    Time::timeScale(0.0f);   // restarted from the pause screen
    mgr.RestartGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    driver.Step();
    // LoadSceneNow made the first build and the restart makes the second, so a restart that only
    // reset the time scale would leave the count at 1.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Play2");
}

}  // namespace
