// The game context: what its creation builds and starts, a second context when the first
// scene is entered again, the reward dispatch for every kind, the single pending slot,
// and what a granted reward leaves behind after a restart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "bridge/GameManager.h"
#include "bridge/GameQb.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/CarManager.h"
#include "progress/CarTemplateDefaults.h"
#include "progress/GameDataGet.h"
#include "progress/GameImpZo.h"
#include "progress/GameInterface.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"
#include "progress/SetManager.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "common/ResManager.h"
#include "common/SoundManager.h"
#include "tests/progress/ContextFixture.h"

namespace {

// The run's controller as the dispatch sees it.
struct RecordingRun : GameController {
    // Only counts the calls; the override does not go on to the base method, so nothing is really
    // continued.
    int lives = 0;
    void GetLife() override { ++lives; }
};

// A coins screen that is a scene object, so a scene change can destroy it.
class CoinsPanel : public Behaviour, public IGetCoinsUpdate {
public:
    int updates = 0;
    void UpdateCoins(bool) override { ++updates; }
};

using GameContextCreation = ContextTest;

TEST_F(GameContextCreation, BuildsEverySingletonAndStartsTheSoundService) {
    // Set to the other value first, so the NeverSleep check further down can pass only if the
    // launch changed it.
    Screen::sleepTimeout(SleepTimeout::SystemSetting);
    GameContext* context = Launch();

    EXPECT_EQ(GameContext::gameContext.get(), context);
    EXPECT_TRUE(context->gameObject()->persistent());
    EXPECT_EQ(Screen::sleepTimeout(), static_cast<int>(SleepTimeout::NeverSleep));
    EXPECT_EQ(GameQb::packageName, "com.rushlane.game");
    EXPECT_FALSE(GameManager::bShowQbAd);
    EXPECT_FALSE(GameManager::bTestMode);

    ASSERT_NE(GameDataGet::Instance, nullptr);
    EXPECT_NE(GameDataGet::Instance->carInfoSet, nullptr);
    ASSERT_NE(CarManager::Instance, nullptr);
    EXPECT_EQ(context->carTemplates.size(), static_cast<size_t>(CarTemplateDefaults::Count()));
    EXPECT_EQ(CarManager::Instance->cars.size(), context->carTemplates.size());
    EXPECT_NE(PlayerManager::Instance, nullptr);
    ASSERT_NE(MapManager::Instance, nullptr);
    EXPECT_EQ(MapManager::Instance->mapList.size(), 4u);
    EXPECT_NE(GameMgr::Instance, nullptr);
    EXPECT_NE(ResManager::Instance, nullptr);
    EXPECT_NE(dynamic_cast<GameImpZo*>(GameInterface::gameInterface), nullptr);

    SoundManager* sound = context->GetComponent<SoundManager>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(SoundManager::Instance.get(), sound);
    EXPECT_TRUE(sound->isBGMPlaying());
    // The order is part of the check: slot 0 is the button source and slot 1 the music source. The
    // size is asserted first because both slots are indexed.
    ASSERT_EQ(SetManager::Instance->audioList.size(), 2u);
    EXPECT_EQ(SetManager::Instance->audioList[0].get(), sound->btnAudioSource.get());
    EXPECT_EQ(SetManager::Instance->audioList[1].get(), sound->musicAudioCSource.get());
}

// The mute must reach the store when it is set, since the sound service looked at after Restart
// belongs to a new launch.
TEST_F(GameContextCreation, MutingInTheSettingsSilencesTheNextLaunch) {
    Launch();
    SetManager::Instance->SoundMute(true);
    Restart();
    ASSERT_TRUE(SoundManager::Instance);
    EXPECT_TRUE(SoundManager::Instance->Mute());
    EXPECT_FALSE(SoundManager::Instance->isBGMPlaying());
    SoundManager::Instance->PlayAudio("ButtonClick");
    EXPECT_FALSE(SoundManager::Instance->btnAudioSource->isPlaying());
}

TEST_F(GameContextCreation, TheSceneAuthorsCarTemplatesSetTheNumberOfCars) {
    GameObject* go = nullptr;
    Engine::Get().BeginBuild();   // as a scene build: fields are set before the object wakes
    go = GameObject::Create("GameContext");
    auto* context = go->AddComponent<GameContext>();
    context->carTemplates.assign(5, Template{"Car", [] { return GameObject::Create("Car"); }});
    Engine::Get().EndBuild();
    ASSERT_NE(CarManager::Instance, nullptr);
    EXPECT_EQ(CarManager::Instance->cars.size(), 5u);
}

// The duplicate must neither rebuild the managers nor run the launch steps again. Comparing
// addresses catches a rebuilt manager even when it loads the same values from the store.
TEST_F(GameContextCreation, ASecondContextRemovesItsOwnObjectAndKeepsTheFirst) {
    GameContext* first = Launch();
    PlayerManager* profile = PlayerManager::Instance;
    CarManager* cars = CarManager::Instance;
    GameInterface* game = GameInterface::gameInterface;
    // Read after the first launch has already moved the number on. From a fresh store it is 2 at
    // this point, and a second count would leave 3.
    int32_t launches = PlayerPrefs::GetInt(Player::STR_OPEN_APPLICATION);
    PlayerManager::Instance->AddCoins(120);

    // Held through a Ref because the object is expected to be gone afterwards: the handle then
    // tests false, where a raw pointer would dangle.
    Ref<GameObject> again = GameObject::Create("GameContext");
    again->AddComponent<GameContext>();
    driver.Step();

    EXPECT_FALSE(again);
    ASSERT_TRUE(first->alive());
    EXPECT_EQ(GameContext::gameContext.get(), first);
    EXPECT_EQ(PlayerManager::Instance, profile);
    EXPECT_EQ(CarManager::Instance, cars);
    EXPECT_EQ(GameInterface::gameInterface, game);
    EXPECT_EQ(PlayerManager::Instance->Coins(), 120);
    EXPECT_EQ(PlayerPrefs::GetInt(Player::STR_OPEN_APPLICATION), launches);   // the launch counted once
    EXPECT_EQ(FindObjectsOfType<SoundManager>().size(), 1u);
}

// The builder runs on each load of Start, so the second visit really creates another context while
// the persistent first one is still alive. Exactly one may remain after the step.
TEST_F(GameContextCreation, EnteringTheFirstSceneAgainKeepsOneContext) {
    SceneManager::RegisterScene("Start", [] { GameObject::Create("GameContext")->AddComponent<GameContext>(); });
    SceneManager::LoadSceneNow("Start");
    GameContext* first = GameContext::gameContext.get();
    ASSERT_NE(first, nullptr);
    SceneManager::RegisterScene("Garage", [] {});
    SceneManager::LoadSceneNow("Garage");
    SceneManager::LoadSceneNow("Start");
    driver.Step();

    EXPECT_EQ(GameContext::gameContext.get(), first);
    EXPECT_EQ(FindObjectsOfType<GameContext>().size(), 1u);
    EXPECT_TRUE(SoundManager::Instance->isBGMPlaying());
}

// ---- the reward dispatch ----

struct DispatchCase {
    // Also becomes the last part of the test's name, so it must be unique in the list and hold
    // only letters, digits or underscores.
    const char* name;
    AdGetType kind;
    int32_t coinsAdded;
    bool screenRedrawn;   // the screen given with the request
    int runContinued;
};
// GoogleTest finds this by argument lookup and prints the case by name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class RewardDispatch : public ContextTest, public ::testing::WithParamInterface<DispatchCase> {};

// Each kind gets both a callback and a screen, so the table also proves what a kind must leave
// alone. The local run owns the controller for the whole test, because the manager does not keep
// it alive.
TEST_P(RewardDispatch, GrantsTheKindThenEmptiesTheSlot) {
    const DispatchCase& c = GetParam();
    GameContext* context = Launch();
    auto run = std::make_shared<RecordingRun>();
    GameMgr::Instance->GameController = run;
    CoinsScreen screen;
    int callbacks = 0;
    int32_t before = PlayerManager::Instance->Coins();

    context->WatchVedio(c.kind, [&] { ++callbacks; }, &screen);
    GrantReward();

    EXPECT_EQ(PlayerManager::Instance->Coins() - before, c.coinsAdded);
    // Compares the recorded arguments as well as their number: a coins reward calls the screen
    // exactly once, with true.
    EXPECT_EQ(screen.updates, c.screenRedrawn ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(run->lives, c.runContinued);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(context->adGetType, AdGetType::None);

    GrantReward();   // a second grant finds the slot empty
    EXPECT_EQ(PlayerManager::Instance->Coins() - before, c.coinsAdded);
    EXPECT_EQ(screen.updates.size(), c.screenRedrawn ? 1u : 0u);
    EXPECT_EQ(run->lives, c.runContinued);
    // Emptying has to drop the callback too, not only the kind. The None case shows that a held
    // callback runs even when there is nothing to pay out.
    EXPECT_EQ(callbacks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardDispatch,
    ::testing::Values(DispatchCase{"FreeCoins", AdGetType::GetCoinInGrage, 3000, true, 0},
                      DispatchCase{"CarOnlyRunsItsCallback", AdGetType::GetCar, 0, false, 0},
                      DispatchCase{"MapOnlyRunsItsCallback", AdGetType::GetMap, 0, false, 0},
                      DispatchCase{"ContinueTheRun", AdGetType::GetLifeInGame, 0, false, 1},
                      DispatchCase{"NoneGrantsNothing", AdGetType::None, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using PendingReward = ContextTest;

// 500 held plus 3000 granted gives 3500. Reading the store before Restart shows that the grant
// itself wrote the value, not the closing of the game.
TEST_F(PendingReward, FreeCoinsAreStoredAtOnceAndSurviveARestart) {
    GameContext* context = Launch();
    PlayerManager::Instance->AddCoins(500);
    context->WatchVedio(AdGetType::GetCoinInGrage);
    GrantReward();
    EXPECT_EQ(PlayerPrefs::GetInt(Player::STR_COINS), 3500);
    Restart();
    EXPECT_EQ(PlayerManager::Instance->Coins(), 3500);
}

// The kind and the callback are replaced separately. The second request changes the kind to coins
// but brings no callback, so the one grant pays 3000 and still runs the car callback.
TEST_F(PendingReward, ANewRequestWithoutCallbackKeepsTheEarlierCallback) {
    GameContext* context = Launch();
    std::vector<std::string> ran;
    context->WatchVedio(AdGetType::GetCar, [&] { ran.push_back("car"); });
    context->WatchVedio(AdGetType::GetCoinInGrage);   // the player backed out and asked for coins
    GrantReward();
    EXPECT_EQ(ran, std::vector<std::string>{"car"});
    EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
}

TEST_F(PendingReward, ANewRequestWithACallbackReplacesIt) {
    GameContext* context = Launch();
    std::vector<std::string> ran;
    context->WatchVedio(AdGetType::GetCar, [&] { ran.push_back("car"); });
    context->WatchVedio(AdGetType::GetMap, [&] { ran.push_back("map"); });
    GrantReward();
    EXPECT_EQ(ran, std::vector<std::string>{"map"});
}

TEST_F(PendingReward, AScreenIsKeptOnlyForACoinsReward) {
    GameContext* context = Launch();
    CoinsScreen screen;
    context->WatchVedio(AdGetType::GetMap, nullptr, &screen);
    // Checked before the grant, so the screen is shown to be refused at the request and not merely
    // ignored later.
    EXPECT_FALSE(context->getCoinsUpdate);
    GrantReward();
    EXPECT_TRUE(screen.updates.empty());
}

// The context must not rely on a plain pointer to the screen, which may be destroyed while the
// request waits. The coins are still paid; only the redraw is left out.
TEST_F(PendingReward, AScreenDestroyedBeforeTheRewardIsSkipped) {
    GameContext* context = Launch();
    auto* panel = GameObject::Create("GarageCoins")->AddComponent<CoinsPanel>();
    context->WatchVedio(AdGetType::GetCoinInGrage, nullptr, panel);
    Destroy(panel->gameObject());
    driver.Step();
    GrantReward();
    EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
    EXPECT_FALSE(context->getCoinsUpdate);
}

// The slot has to be emptied before the callback runs. Emptied afterwards, it would wipe the
// request the callback has just made, and the second grant would find nothing.
TEST_F(PendingReward, ACallbackThatAsksForTheNextRewardKeepsItsRequest) {
    GameContext* context = Launch();
    int second = 0;
    context->WatchVedio(AdGetType::GetCar, [&] {
        GameContext::gameContext->WatchVedio(AdGetType::GetCar, [&] { ++second; });
    });
    GrantReward();
    EXPECT_EQ(context->adGetType, AdGetType::GetCar);
    GrantReward();
    EXPECT_EQ(second, 1);
}

TEST_F(PendingReward, AContinueWithoutARunGrantsNothingAndStillEmptiesTheSlot) {
    GameContext* context = Launch();
    int callbacks = 0;
    // Requested before this test registers a controller; one is then registered and released, so
    // the grant meets a controller that has expired rather than one never set.
    context->WatchVedio(AdGetType::GetLifeInGame, [&] { ++callbacks; });
    {
        auto finished = std::make_shared<RecordingRun>();
        GameMgr::Instance->GameController = finished;
    }   // the run scene ended, and its controller with it
    LogCapture log;
    GrantReward();
    EXPECT_TRUE(log.Contains("no run to continue"));
    EXPECT_EQ(context->adGetType, AdGetType::None);
    EXPECT_EQ(callbacks, 1);
}

// Reporting the absent bridge does not cancel the request: the kind stays in the slot for a later
// grant.
TEST_F(PendingReward, WithoutTheAdvertisementBridgeTheRequestStaysPending) {
    GameContext* context = Launch();
    LogCapture log;
    context->WatchVedio(AdGetType::GetCoinInGrage);
    EXPECT_TRUE(log.Contains("no advertisement bridge"));
    EXPECT_EQ(context->adGetType, AdGetType::GetCoinInGrage);
}

}  // namespace
