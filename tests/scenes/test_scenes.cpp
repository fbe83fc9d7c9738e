// The game's scene data: the run scenes build on the road the rules need and drive, the
// car templates carry what the run finds on them, and "Start" leads to a run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "platform/audio/AudioModule.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/SetManager.h"
#include "scenes/run/RunScreens.h"
#include "progress/CarManager.h"
#include "progress/CarTemplateDefaults.h"
#include "progress/GameContext.h"
#include "progress/PlayShare.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"
#include "run/traffic/CarAI.h"
#include "run/triggers/FristReminder.h"
#include "run/triggers/FristTs.h"
#include "run/input/DrivingInputLink.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/controller/GamePlay.h"
#include "run/input/InputSystem.h"
#include "run/car/LineCarControl.h"
#include "run/road/RoadSetting.h"
#include "run/road/SpawnCar.h"
#include "run/road/SpawnParent.h"
#include "run/road/SpawnTime.h"
#include "run/car/StartCameraAni.h"
#include "run/road/TriggerHideCar.h"
#include "run/road/TriggerNextRoad.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/run/RunScenes.h"
#include "scenes/start/GameScenes.h"
#include "scenes/start/GarageScene.h"
#include "scenes/start/StartScene.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "scenes/traffic/TrafficTemplates.h"
#include "screens/run/GameInfoViewPresenter.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/run/OverViewPresenter.h"
#include "screens/run/PauseAni.h"
#include "screens/run/PauseViewPresenter.h"
#include "tests/scenes/SceneTest.h"

namespace {
// Full throttle, no steering, every physics step once the run is on.
class FullThrottle : public DrivingInputLink {
public:
    // Steering 0 and throttle 1 go to the car at the physics rate. Until the link has its car the
    // step does nothing.
    void FixedUpdate() override {
        if (lineCarControl) lineCarControl->Move(0.0f, 1.0f, 0);
    }
    void OverUpdate() override {}
};
}  // namespace

// The parameter is a map index. It picks the scene name through RunScenes::Name and, where a test
// needs it, the entry in MapManager's mapList, so both must use the same numbering.
class RunSceneTest : public SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(RunSceneTest, BuildsTheRoadTheRulesNeed) {
    Launch();
    SceneManager::LoadSceneNow(RunScenes::Name(GetParam()));

    RoadSetting* road = RoadSetting::Instance.get();
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->roadWay.size(), 4u);
    // The oncoming pair lies left of x = -1, the player's pair right of it.
    EXPECT_LT(road->roadWay[0], -1.0f);
    EXPECT_LT(road->roadWay[1], -1.0f);
    EXPECT_GE(road->roadWay[2], -1.0f);
    EXPECT_GE(road->roadWay[3], -1.0f);
    // A lane's index therefore grows from left to right, which the four checks above rely on when
    // they take 0 and 1 as the oncoming pair.
    EXPECT_TRUE(std::is_sorted(road->roadWay.begin(), road->roadWay.end()));

    ASSERT_GE(road->roads.size(), 5u);
    float length = 0;
    for (const Ref<GameObject>& seg : road->roads) {
        ASSERT_TRUE(seg);
        EXPECT_EQ(seg->GetComponentsInChildren<TriggerNextRoad>(true).size(), 1u) << seg->name;
        int walls = 0;
        for (BoxCollider* box : seg->GetComponentsInChildren<BoxCollider>(true))
            if (box->gameObject()->CompareTag("Wall") && !box->isTrigger()) ++walls;
        EXPECT_EQ(walls, 2) << seg->name;
        // The spacing of the first two segments stands for the length of every segment. It is
        // worked out again on each pass with the same result.
        length = road->roads[1]->transform()->localPosition().z - road->roads[0]->transform()->localPosition().z;
    }
    // A recycled segment lands right after the last one.
    EXPECT_FLOAT_EQ(road->distance, length * static_cast<float>(road->roads.size()));

    auto anchors = All<SpawnParent>();
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_FALSE(anchors[0]->enabled());   // on only once the countdown ends
    std::set<int> lanes;
    // Each spawn point lies ahead of the anchor and exactly on the lane its way names. The set
    // gathers the lanes served, so the check after the loop fails if one of the four has no spawn
    // point.
    for (const Ref<SpawnCar>& s : anchors[0]->spawnCars) {
        lanes.insert(static_cast<int>(s->way));
        EXPECT_GT(s->transform()->localPosition().z, 0.0f);
        EXPECT_FLOAT_EQ(s->transform()->position().x, road->roadWay[static_cast<size_t>(s->way)]);
    }
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3}));
    auto hides = All<TriggerHideCar>();
    ASSERT_EQ(hides.size(), 1u);
    // As a child of the anchor the hiding trigger moves along with it, and its negative z keeps it
    // behind, on the opposite side from the spawn points.
    EXPECT_TRUE(hides[0]->transform()->IsChildOf(anchors[0]->transform()));
    EXPECT_LT(hides[0]->transform()->localPosition().z, 0.0f);

    auto pickups = All<SpawnTime>();
    ASSERT_EQ(pickups.size(), 1u);
    // The pickup is checked on a real copy, since tag, body and trigger must survive instantiation
    // to be found in a run.
    GameObject* pickup = Instantiate(pickups[0]->addTime);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->tag, "AddTime");
    EXPECT_NE(pickup->GetComponent<Rigidbody>(), nullptr);
    ASSERT_NE(pickup->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(pickup->GetComponent<BoxCollider>()->isTrigger());

    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_LT(RenderSettings::fogStart(), RenderSettings::fogEnd());
    ASSERT_NE(Light::mainDirectional(), nullptr);
}

TEST_P(RunSceneTest, AThrottleRunMovesTheCarForwardWithoutErrors) {
    Launch();
    // The scene is loaded directly here, without the garage that normally sets the current map, so
    // the test points it at the entry that matches the scene.
    MapManager::Instance->currentMap = &MapManager::Instance->mapList[static_cast<size_t>(GetParam())];
    // Capturing starts before the load, so that errors logged while the scene is built count too.
    LogCapture log;
    SceneManager::LoadSceneNow(RunScenes::Name(GetParam()));
    // Created after the load, so that it belongs to the run scene and is not removed by the scene
    // change.
    GameObject::Create("Input")->AddComponent<FullThrottle>();
    // Four seconds of driving once the reminder, the fly-in and the countdown are over.
    auto started = [] {
        // The controller is held weakly, so it is locked anew at each check and a missing run
        // simply reads as not started.
        auto run = GameMgr::Instance->GameController.lock();
        return run && run->start;
    };
    ASSERT_TRUE(PlayUntil(started, 30.0));
    // A condition that is never true makes this a plain four seconds of play; the false result is
    // expected and ignored.
    PlayUntil([] { return false; }, 4.0);

    auto run = GameMgr::Instance->GameController.lock();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->start);
    LineCarControl* car = run->lineCarControl.get();
    ASSERT_NE(car, nullptr);
    EXPECT_GT(car->transform()->position().z, 40.0f);
    // The GamePlay object has to follow the car sideways; the small tolerance leaves room for
    // rounding and not for a lag.
    EXPECT_NEAR(car->transform()->position().x, GamePlay::Instance->transform()->position().x, 1e-4f);
    EXPECT_GT(car->CurrentSpeed, 60.0f);
    EXPECT_EQ(ErrorCount(log), 0);
}

TEST_P(RunSceneTest, AThrottleRunFliesInCountsDownAndDrivesWithTraffic) {
    Launch();
    MapManager::Instance->currentMap = &MapManager::Instance->mapList[static_cast<size_t>(GetParam())];
    // Mode No is set before the load, because a crash into traffic would otherwise end the drive
    // that the later checks measure.
    MapManager::Instance->currentMap->type = ::ModeType::No;
    LogCapture log;
    SceneManager::LoadSceneNow(RunScenes::Name(GetParam()));
    driver.Step(2);

    // The first run opens with the controls reminder, the run frozen behind it.
    ASSERT_EQ(All<FristReminder>().size(), 1u);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    auto run = GameMgr::Instance->GameController.lock();
    ASSERT_NE(run, nullptr);
    LineCarControl* car = run->lineCarControl.get();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->startCameraAni);
    // The cast is unchecked and relies on the car's reference really holding a StartCameraAni; the
    // assertion above rules out just an empty one.
    auto* flyIn = static_cast<StartCameraAni*>(car->startCameraAni.get());
    EXPECT_TRUE(flyIn->running());
    ASSERT_TRUE(flyIn->cameraObj);
    EXPECT_FALSE(flyIn->cameraObj->activeSelf());   // the run camera waits for the fly-in
    EXPECT_EQ(AnswerPrompts(), 1);                   // page one
    EXPECT_EQ(AnswerPrompts(), 1);                   // page two closes it
    // The answered reminder needs a frame to disappear and let the game run again.
    driver.Step();
    EXPECT_TRUE(All<FristReminder>().empty());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The fly-in ends in the countdown, which holds the run still.
    ASSERT_TRUE(PlayUntil([&] { return !car->startCameraAni; }, 10.0));
    EXPECT_TRUE(car->carCamera->gameObject()->activeInHierarchy());
    EXPECT_FALSE(run->start);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(PauseViewPresenter::Instance && PauseViewPresenter::Instance->pauseAni);
    EXPECT_TRUE(PauseViewPresenter::Instance->pauseAni->gameObject()->activeInHierarchy());
    ASSERT_TRUE(PlayUntil([&] { return run->start; }, 10.0));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The keyboard's throttle holds the visible control set's gas button.
    ASSERT_TRUE(InputSystem::Instance);
    EXPECT_TRUE(InputSystem::Instance->enabled());
    // The key stays down until the matching release near the end, so the whole twelve seconds are
    // driven on the gas.
    Input::FeedKey(KeyCode::W, true);
    driver.Step();
    EXPECT_EQ(InputSystem::Instance->motorInput, 1.0f);
    const float startZ = car->transform()->position().z;
    PlayUntil([] { return false; }, 12.0);
    // More than 150 units in twelve seconds means an average above 12.5 a second, which a car that
    // stalls or is held up would miss.
    EXPECT_GT(car->transform()->position().z - startZ, 150.0f);
    EXPECT_GT(car->CurrentSpeed, 90.0f);
    EXPECT_GT(run->score, 0.0f);
    int traffic = 0;
    // Adds 1 for each active car and 0 for an inactive one, so traffic that exists but is switched
    // off does not count.
    for (CarAI* ai : All<CarAI>()) traffic += ai->gameObject()->activeInHierarchy();
    EXPECT_GT(traffic, 0);
    EXPECT_FALSE(GameMgr::Instance->over);   // mode No never crashes
    Input::FeedKey(KeyCode::W, false);
    EXPECT_EQ(ErrorCount(log), 0);
}

// Three tests over four maps give twelve cases. The indices are written out and not taken from
// RunScenes::kMapCount, so a new map has to be added here by hand.
INSTANTIATE_TEST_SUITE_P(Maps, RunSceneTest, ::testing::Values(0, 1, 2, 3));

TEST_F(SceneTest, TheFirstRunReminderSaysWhatThisMachineOffers) {
    Launch();
    struct Case {
        int32_t controlType;
        bool gamepad;
        const char* brake;   // where the shown set puts BRAKE
    };
    // The "bottom right" texts leave the bracket open because they are searched for as a part of
    // the line, and more words may follow inside the bracket.
    for (Case c : {Case{0, false, "BRAKE (bottom left)"}, Case{1, false, "BRAKE (bottom right"},
                   Case{2, true, "BRAKE (bottom right"}}) {
        SCOPED_TRACE(c.controlType);
        SetManager::Instance->ControlType(c.controlType);
        Input::SetGamepadConnected(c.gamepad);
        GameObject* reminder = Instantiate(RunScreens::Reminder(), nullptr);
        // A missing page gives an empty string. The tilt check below would pass on that, but the
        // searches for the keys and for BRAKE fail, so a renamed page is still noticed.
        auto body = [&](const char* page) {
            Transform* t = reminder->transform()->Find(std::string(page) + "/Body");
            return t ? t->gameObject()->GetComponent<Text>()->text() : std::string();
        };
        const std::string steering = body("imgReminderInput"), controls = body("imgReminderControl");
        EXPECT_EQ(steering.find("Tilt the device"), std::string::npos) << "a desktop has no tilt sensor";
        EXPECT_NE(steering.find("A / D"), std::string::npos) << steering;
        EXPECT_NE(controls.find(c.brake), std::string::npos) << controls;
        // Comparing two truth values tests both directions: the case with a gamepad must mention
        // the stick, and the two without must not.
        EXPECT_EQ(steering.find("left stick") != std::string::npos, c.gamepad) << steering;
        EXPECT_EQ(controls.find("Gamepad") != std::string::npos, c.gamepad) << controls;
        Destroy(reminder);
        driver.Step();
    }
    // The gamepad flag is state of Input and outlives the loop, so it is put back after the last
    // case, which had set it.
    Input::SetGamepadConnected(false);
}

TEST_F(SceneTest, TheFourMapsLookDifferent) {
    std::set<int> roadsides;
    for (int a = 0; a < RunScenes::kMapCount; ++a) {
        const MapLook la = RunScenes::Look(a);
        EXPECT_EQ(la.scene, RunScenes::Name(a));
        roadsides.insert(static_cast<int>(la.roadside));
        // Starting at a + 1 compares each pair of maps once and no map with itself; four maps make
        // six pairs.
        for (int b = a + 1; b < RunScenes::kMapCount; ++b) {
            const MapLook lb = RunScenes::Look(b);
            EXPECT_NE(la.sky, lb.sky) << a << " " << b;
            EXPECT_NE(la.sunEuler, lb.sunEuler) << a << " " << b;
            EXPECT_NE(la.verge, lb.verge) << a << " " << b;
        }
    }
    // A set drops duplicates, so a size of four means that no two of the four maps share a
    // roadside.
    EXPECT_EQ(roadsides.size(), 4u);
}

TEST_F(SceneTest, EveryCarIdHasATemplateWithWhatTheRunNeeds) {
    // With a count of zero the loop below would check nothing and the test would pass.
    ASSERT_GT(CarTemplateDefaults::Count(), 0);
    for (int32_t id = 0; id < CarTemplateDefaults::Count(); ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        const Template* t = Resources::LoadTemplate(GameContext::kCarTemplatePath + std::to_string(id));
        ASSERT_NE(t, nullptr);
        GameObject* go = Instantiate(*t);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->tag, "Player");
        ASSERT_NE(go->GetComponent<Rigidbody>(), nullptr);
        ASSERT_NE(go->GetComponent<BoxCollider>(), nullptr);
        EXPECT_FALSE(go->GetComponent<BoxCollider>()->isTrigger());
        auto* car = go->GetComponent<LineCarControl>();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->isMoto, CarTemplateDefaults::IsMoto(id));
        EXPECT_TRUE(car->fontLight) << "Body/Light";
        EXPECT_TRUE(car->light) << "Light";
        EXPECT_TRUE(car->cameraFollow1 && car->cameraFollow2 && car->cameraFollow3);
        EXPECT_TRUE(car->cameraContnier && car->cameraTransform);
        // These are fatal checks because the lines after them follow the references, and an empty
        // one would crash the test program instead of failing one car.
        ASSERT_TRUE(car->carCamera);
        ASSERT_TRUE(car->backCamera);
        ASSERT_NE(car->backCamera->GetComponent<Camera>(), nullptr);
        // The back camera draws into a texture; without one it would draw to the screen over the
        // run's view.
        EXPECT_NE(car->backCamera->GetComponent<Camera>()->targetTexture(), nullptr);
        EXPECT_TRUE(car->speedPointer && car->gearPointer && car->hand && car->flame && car->rearLight);
        EXPECT_TRUE(car->leftSkid && car->rightSkid);
        EXPECT_EQ(car->wheelMesh.size(), car->isMoto ? 2u : 4u);
        // True on both sides or false on both: a motorcycle must have a steering wheel reference
        // and a car must not.
        EXPECT_EQ(car->isMoto, static_cast<bool>(car->steeringWheel));
        // The front contact zone sits three levels below the root.
        Transform* zone = go->transform()->Find("Body/Triggers/FrontZone");
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->parent()->parent()->parent(), go->transform());

        // Every copy shares the body paint, in the car's default colour.
        auto paint = CarTemplates::BodyMaterial(id);
        EXPECT_EQ(paint->color(), CarTemplateDefaults::BodyColor(id));
        int painted = 0;
        // Compares the material's identity and not its colour, since repainting reaches every part
        // just when the parts share the one object.
        for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>(true)) painted += r->sharedMaterial() == paint;
        EXPECT_GE(painted, 2);
        // The garage paints through the template component's body material.
        auto* share = go->GetComponent<PlayShare>();
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->bodyMaterial, paint);
        Destroy(go);
    }
}

TEST_F(SceneTest, StartMakesTheContextAndTheGarageStartsTheChosenMapAndMode) {
    // A fresh install is asked for consent first; its dialog would cover the garage.
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::Accept);
    // Tells the start scene where to go on to, so the boot does not stop at the menu to wait for a
    // tap.
    StartScene::ContinueTo(kGarageScene);
    SceneManager::LoadSceneNow(kStartScene);
    ASSERT_TRUE(driver.RunUntil([] { return SceneManager::activeSceneName() == kGarageScene; }, 60));
    ASSERT_TRUE(GameContext::gameContext);
    EXPECT_EQ(GameContext::gameContext->ais.size(), 6u);
    EXPECT_EQ(GameContext::gameContext->carTemplates.size(), static_cast<size_t>(CarTemplateDefaults::Count()));

    // Gives null both for a missing object and for one without a Button. Buttons are looked up
    // afresh at each use, because the garage and the map page both have a btnNext.
    auto button = [](const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Button>() : nullptr;
    };
    // The garage's Next (PLAY) opens the map page once the garage shows its car. A fresh
    // profile: map 1 is for sale and its tile cannot be chosen; map 3 is open.
    driver.Step(2);
    ASSERT_TRUE(button("btnNext"));
    Tap(button("btnNext"));
    driver.Step(30);   // the tiles slide in
    ASSERT_TRUE(button("btnMap1") && button("btnMap3") && button("btnLocked1"));
    EXPECT_FALSE(button("btnMap1")->interactable());
    // The direct call must refuse the locked map just as the tile does, and the check after it
    // shows that the refusal left map 0 chosen.
    EXPECT_FALSE(GarageScene::SelectMap(1));
    EXPECT_EQ(MapManager::Instance->currentMap->Id(), 0);
    Tap(button("btnMap3"));
    Tap(button("btnNext"));   // the map page's: on to the modes
    driver.Step(30);
    ASSERT_TRUE(button("btnType2") && button("btnPlay"));
    Tap(button("btnType2"));
    EXPECT_EQ(MapManager::Instance->currentMap->Id(), 3);
    EXPECT_EQ(MapManager::Instance->currentMap->type, ::ModeType::Timer);
    Tap(button("btnPlay"));
    ASSERT_TRUE(driver.RunUntil([] { return SceneManager::activeSceneName() == "Play3"; }, 3 * 60)) << "fade and loader";
    driver.Step();
    ASSERT_NE(GamePlay::Instance.get(), nullptr);
    auto pickups = All<SpawnTime>();
    ASSERT_EQ(pickups.size(), 1u);
    // The component is in the scene whatever the mode, so it is its enabled state that shows the
    // chosen mode reached the run.
    EXPECT_TRUE(pickups[0]->enabled());   // a Timer run places pickups
    EXPECT_TRUE(GameContext::gameContext);   // kept across the load
}

TEST_F(SceneTest, ALaunchNamingARunSceneBootsThroughStartIntoThatMap) {
    StartScene::ContinueTo("Play2");   // map 2 is still locked on a fresh profile
    SceneManager::LoadSceneNow(kStartScene);
    ASSERT_TRUE(driver.RunUntil([] { return SceneManager::activeSceneName() == "Play2"; }, 60));
    driver.Step(2);
    ASSERT_TRUE(GameContext::gameContext);
    EXPECT_EQ(MapManager::Instance->currentMap->Id(), 2);
    // Naming the scene gets past the lock for this run without unlocking the map in the profile.
    EXPECT_TRUE(MapManager::Instance->currentMap->Locked());   // played, not opened
    ASSERT_NE(GamePlay::Instance.get(), nullptr);
    EXPECT_TRUE(GameMgr::Instance->GameController.lock());

    // Only once: the next pass through "Start" stops at the menu again.
    SceneManager::LoadSceneNow(kStartScene);
    driver.RunFor(1.0);
    EXPECT_EQ(SceneManager::activeSceneName(), kStartScene);
    EXPECT_NE(GameObject::Find("btnPlay"), nullptr);
}

TEST_F(SceneTest, ARunStartedWithTheRunCounterAtItsMaximumLeavesItThere) {
    // Written before the start scene loads, so that the game reads this value when it sets itself
    // up. Counting one more run would overflow a 32-bit integer.
    PlayerPrefs::SetInt("STR_PLAY_GAME_NUM", std::numeric_limits<int32_t>::max());
    StartScene::ContinueTo("Play0");
    SceneManager::LoadSceneNow(kStartScene);
    ASSERT_TRUE(driver.RunUntil([] { return SceneManager::activeSceneName() == "Play0"; }, 60));
    driver.Step(2);
    ASSERT_NE(GamePlay::Instance.get(), nullptr);
    EXPECT_EQ(PlayerManager::Instance->PlayGameNum(), std::numeric_limits<int32_t>::max());
    // The value in memory and the saved one are checked separately, as either could change without
    // the other.
    EXPECT_EQ(PlayerPrefs::GetInt("STR_PLAY_GAME_NUM"), std::numeric_limits<int32_t>::max());
}

TEST_F(SceneTest, ACrashIntoTrafficShowsTheGameOverScreenAndCreditsCoins) {
    Launch();
    MapManager::Instance->currentMap = &MapManager::Instance->mapList[0];
    MapManager::Instance->currentMap->type = ::ModeType::One;
    // Taken before the run, so the final check can compare the exact gain.
    const int32_t coins = PlayerManager::Instance->Coins();
    SceneManager::LoadSceneNow(RunScenes::Name(0));
    driver.Step();
    auto run = GameMgr::Instance->GameController.lock();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return run->start; }, 20.0));

    // Flat out, tilting from side to side (Q and E tilt) until something is in the way.
    Input::FeedKey(KeyCode::W, true);
    bool tiltLeft = true;
    Input::FeedKey(KeyCode::Q, true);
    int frames = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            // At the 90th check Q is released and E pressed, at the 180th the other way round. One
            // of the two is down at a time, and the car sweeps across the lanes until it hits
            // something.
            if (++frames % 90 == 0) {
                Input::FeedKey(tiltLeft ? KeyCode::Q : KeyCode::E, false);
                tiltLeft = !tiltLeft;
                Input::FeedKey(tiltLeft ? KeyCode::Q : KeyCode::E, true);
            }
            return GameMgr::Instance->over;
        },
        120.0));
    Input::FeedKey(KeyCode::W, false);
    // The crash can come during either tilt, so both keys are released whichever was down.
    Input::FeedKey(KeyCode::Q, false);
    Input::FeedKey(KeyCode::E, false);

    // The screen comes up after its delay, over the hidden run panels, and credits the run.
    OverViewPresenter* over = OverViewPresenter::Instance.get();
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return over->imgCrashed && over->imgCrashed->gameObject()->activeInHierarchy(); }, 30.0));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(GameInfoViewPresenter::Instance && GameInfoViewPresenter::Instance->UIRoot);
    EXPECT_FALSE(GameInfoViewPresenter::Instance->UIRoot->activeInHierarchy());
    ASSERT_TRUE(GameViewPresenter::Instance && GameViewPresenter::Instance->UIRoot);
    EXPECT_FALSE(GameViewPresenter::Instance->UIRoot->activeInHierarchy());
    // The record is the crash's; the slide that follows still scores on the run.
    EXPECT_GT(over->overArgs.score, 0);
    // The run's score goes on rising after the crash, so the recorded one may be lower but not
    // higher. The cast drops the fraction: 1234.7 compares as 1234.
    EXPECT_LE(over->overArgs.score, static_cast<int32_t>(run->score));
    EXPECT_GT(over->overArgs.totalCoins, 0);
    // An exact sum, so crediting the reward twice fails here just as not crediting it does.
    EXPECT_EQ(PlayerManager::Instance->Coins(), coins + over->overArgs.totalCoins);
}
