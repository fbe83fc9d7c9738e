/*
 * Plays the life of a game process inside one test: Launch makes the context object, Quit clears
 * the engine and closes the store, and Restart does both over the same store. The process-wide
 * statics are reset before and after each test, so values set by one do not reach the next.
 */
#include "tests/progress/ContextFixture.h"

#include "bridge/GameManager.h"
#include "bridge/GameQb.h"
#include "bridge/LogsQb.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/GameInterface.h"
#include "run/controller/AchievementUnlock.h"

namespace {
// The values a new process starts with.
void FreshProcessStatics() {
    GameContext::OnRewardAdsCompleteAction = nullptr;
    GameInterface::SetInterface(nullptr);
    GameQb::packageName = "test";
    GameQb::gameState = GameStateQb::NONE;
    GameManager::bTestMode = false;
    GameManager::bShowQbAd = false;
    GameManager::ForgetReported();
    LogsQb::logText.clear();
    AchievementUnlock::report = nullptr;
}
}  // namespace

void ContextTest::SetUp() {
    SdkTest::SetUp();
    AudioModule::Install(AudioModule::Backend::Null);
    FreshProcessStatics();
    // Noted while the store is open, because Restart needs the path after Quit has closed it.
    prefsFile = PlayerPrefs::path();
}

void ContextTest::TearDown() {
    SdkTest::TearDown();
    FreshProcessStatics();
}

GameContext* ContextTest::Launch() {
    return GameObject::Create("GameContext")->AddComponent<GameContext>();
}

void ContextTest::Quit() {
    Engine::Get().Reset();
    FreshProcessStatics();
    PlayerPrefs::Close();
}

void ContextTest::Restart() {
    Quit();
    PlayerPrefs::Open(prefsFile);
    Launch();
}

void ContextTest::GrantReward(const std::string& rewardItem) {
    // A failed ASSERT returns from this helper before the null interface is used, but the calling
    // test goes on.
    ASSERT_NE(GameInterface::gameInterface, nullptr);
    GameInterface::gameInterface->Reward(rewardItem);
}
