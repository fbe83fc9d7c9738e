/*
 * Runs one drive from set-up to its result. InitPlayer fits the chosen car and starts the fly-in,
 * which ends in StartGame; the countdown then opens the run. From there GameUpdate advances score,
 * combo, fuel, distance and the mode's own clock each physics step, until GameMgr's `over` flag
 * freezes them. CarCollisionOver turns the totals into a record for the game-over panel, and
 * GetLife leads back through the same countdown. GameUpdate also sets the boost view's targets,
 * which ChangeCameraPosition eases towards each frame.
 */
#include "run/controller/GameController.h"

#include <algorithm>
#include <string>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/NumberFormat.h"
#include "progress/CarManager.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"
#include "progress/SetManager.h"
#include "progress/TruncateToInt.h"
#include "run/controller/AchievementUnlock.h"
#include "run/input/DrivingInputLink.h"
#include "run/controller/GameMgr.h"
#include "run/controller/GamePlay.h"
#include "run/car/LineCarControl.h"
#include "common/MusicName.h"
#include "common/SoundManager.h"
#include "run/traffic/TrafficLink.h"

namespace {
HudLink* Hud() { return HudLink::current; }
PauseLink* PauseScreen() { return PauseLink::current; }

::ModeType CurrentMode() {
    if (MapManager::Instance && MapManager::Instance->currentMap) return MapManager::Instance->currentMap->type;
    return ::ModeType::One;
}

bool RunOver() { return GameMgr::Instance && GameMgr::Instance->over; }

void StoreBestScore(::ModeType mode, int32_t score) {
    PlayerManager* pm = PlayerManager::Instance;
    if (!pm) return;
    switch (mode) {
        case ::ModeType::One: pm->Score0(score); break;
        case ::ModeType::Two: pm->Score1(score); break;
        case ::ModeType::Timer: pm->Score2(score); break;
        case ::ModeType::No: break;   // a run without crashes keeps no best score
    }
}
}  // namespace

void GameController::ShowTip(TStype tip) {
    if (PauseScreen()) PauseScreen()->CreateFristTs(tip);
}

// --- set-up and start ---

void GameController::InitPlayer() {
    LineCarControl* car = lineCarControl;
    if (!car) return;
    GamePlay* play = GamePlay::Instance;

    if (CarManager::Instance && CarManager::Instance->currentCar) {
        const Car* c = CarManager::Instance->currentCar;
        car->MaxSpeed = c->CurrentMaxSpeed();
        car->Brake = c->CurrentBrake();
        car->Acc = c->CurrentAcc();
        car->Fuel = c->CurrentFuel();
    }
    // Has to follow the fuel set above: `full` is the ceiling that UpdateBoostFuel refills to.
    full = car->Fuel;
    car->acc = car->Acc;

    if (SetManager* set = SetManager::Instance) {
        set->mirrorList.clear();
        if (car->backCamera) set->mirrorList.push_back(car->backCamera);
        set->SetUseMirrors(set->UseMirrors());
    }

    // The position in this list is the camera point that SetCarConfig and StartAni also take. Slot
    // 2 belongs to GamePlay rather than the car, is moved by GameUpdate, and is empty when there
    // is no GamePlay.
    cameraParent = {car->cameraFollow1, car->cameraFollow2, play ? play->CameraFollow3 : Ref<Transform>(),
                    car->cameraFollow3};
    int32_t point = 0;
    if (!car->isMoto && SetManager::Instance) point = SetManager::Instance->CameraType();
    // A motorbike stays at point 0; a stored choice outside the four mounts is pulled in, so 7
    // becomes 3.
    point = std::clamp(point, 0, static_cast<int32_t>(cameraParent.size()) - 1);
    // The index must follow the chosen point: the car reads it to pick its forward motion.
    currentCameraParentIndex = point;
    tran = cameraParent[static_cast<size_t>(point)];
    car->SetCarConfig(point);

    // Copied whole because GameUpdate rewrites only z: x and y keep the values set here.
    if (play) follow3 = play->follow;

    if (Hud()) Hud()->UpdateImgFull(car->Fuel);
    if (PauseScreen()) PauseScreen()->SetDefController();
    if (Hud()) Hud()->SetTimeBoxShown(CurrentMode() == ::ModeType::Timer);

    if (car->rigi) car->rigi->isKinematic(false);
    if (car->collider) car->collider->isTrigger(false);
    car->useFull = false;

    // StartAni can reach StartGame before it returns, when its path is too short, so the steps
    // below must not count on the countdown still being ahead.
    if (car->startCameraAni)
        car->startCameraAni->StartAni(point);
    else
        StartGame();   // no fly-in camera on this car: the countdown comes at once

    if (DrivingInputLink* input = DrivingInputLink::Current()) input->lineCarControl = car;
    // The car's starting x and y stay in this point and only z follows it later, so the spawner
    // moves along the road without swaying with the car.
    spawnParentTemp = car->transform()->position();

    if (play && play->TirggerScoreCar) {
        Transform* trigger = play->TirggerScoreCar->transform();
        trigger->SetParent(car->transform(), false);
        trigger->localPosition(Vector3(0, 1, 0));
    }
}

void GameController::CountdownThenRun(std::function<void()> after) {
    // The callback may run later than this controller lives, so it holds a weak reference and does
    // nothing once the controller is gone. The controller must be owned by a shared_ptr, or the
    // lock fails and the run never opens.
    std::weak_ptr<GameController> self = weak_from_this();
    auto run = [self, after = std::move(after)] {
        std::shared_ptr<GameController> gc = self.lock();
        if (!gc) return;
        gc->start = true;
        // Set again after a continue, so the length of a run is measured from its latest
        // countdown.
        gc->starTime = Time::time();
        if (gc->spawnParent) gc->spawnParent->enabled(true);
        if (PauseScreen()) PauseScreen()->Resume();
        if (after) after();
    };
    if (PauseScreen()) {
        PauseScreen()->Pause();
        PauseScreen()->ShowCountdown(run);
    } else {
        run();   // nobody to show a countdown: the run starts at once
    }
}

void GameController::StartGame() { CountdownThenRun({}); }

void GameController::GetLife() {
    if (lineCarControl) lineCarControl->GetLife();
    // Only a run ended by the clock gets continueTime; after a crash in Timer mode this leaves the
    // remaining seconds alone. A full `timer` gives the first new second its whole length.
    if (timeOver) {
        timeOver = false;
        time = continueTime;
        timer = 1.0f;
        if (Hud()) Hud()->SetTimeText(std::to_string(time));
    }
    if (OverLink::current) OverLink::current->HideForContinue();
    CountdownThenRun([] {
        if (Hud()) Hud()->ShowInfoPanel();
    });
}

// --- every physics step ---

void GameController::GameUpdate() {
    LineCarControl* car = lineCarControl;
    if (!car) return;
    const float dt = Time::deltaTime();
    GamePlay* play = GamePlay::Instance;

    // Once the run is over (a crash, or the Timer clock at 0) its figures and clock stand
    // still until a continue: the slide before the game-over screen only moves the car
    // and what follows it, so the record shown is the run's last word.
    const bool running = !RunOver();
    if (running) {
        CheckSpeed();
        if (overtake) OvertakeTime();
    }

    const Vector3 carPos = car->transform()->position();
    if (play) {
        follow3.z = carPos.z - play->follow.z;
        if (play->CameraFollow3) play->CameraFollow3->position(follow3);
    }
    spawnParentTemp.z = carPos.z;
    if (spawnParent) spawnParent->transform()->position(spawnParentTemp);

    if (running) {
        UpdateBoostFuel(dt);
        UpdateDistanceAndSomeThing();
    }
    if (Hud()) Hud()->UpdateCurrentSpeed(car->CurrentSpeed);
}

void GameController::UpdateBoostFuel(float dt) {
    LineCarControl* car = lineCarControl;
    if (useFull) {
        if (car->Fuel > 0.0f) {
            // The car burns as much again while its boost burns: 2 units a second in all.
            car->Fuel -= dt;
            if (Hud()) Hud()->UpdateImgFull(car->Fuel);
            // Only targets: ChangeCameraPosition eases the lens and field of view towards them,
            // and just at camera point 1.
            cameraTempPos.z = -2.0f;
            camerafieldOfViewTarget = 80.0f;
        } else {
            // Boost still held on an empty tank: the view goes back to normal, but nothing is
            // refilled until useFull is off.
            cameraTempPos.z = 0.0f;
            camerafieldOfViewTarget = 60.0f;
        }
    } else {
        cameraTempPos.z = 0.0f;
        camerafieldOfViewTarget = 60.0f;
        car->Fuel = std::min(car->Fuel + kFuelRefillPerSecond * dt, full);
        if (Hud()) Hud()->UpdateImgFull(car->Fuel);
    }
}

void GameController::CheckSpeed() {
    const float dt = Time::deltaTime();
    const float kmh = lineCarControl ? lineCarControl->CurrentSpeed : 0.0f;
    // Three bands: high speed scores and builds the streak, middle speed scores but ends the
    // streak, and anything slower only ends it.
    if (kmh >= GameMgr::HighSpeed) {
        if (PlayerManager* pm = PlayerManager::Instance; pm && pm->FristHS()) {
            pm->FristHS(false);
            ShowTip(TStype::HighSpeed);
        }
        highSpeedAll += dt;
        highSpeedOnce += dt;
        if (Hud()) {
            Hud()->UpdateHighSpeed(highSpeedOnce);
            Hud()->ShowOrHideHighSpeed(true);
        }
        score += kHighSpeedPointsPerSecond * dt;
        if (Hud()) Hud()->UpdateScore(TruncateToInt(score));
        return;
    }
    if (kmh >= GameMgr::MiddleSpeed) {
        score += kMiddleSpeedPointsPerSecond * dt;
        if (Hud()) Hud()->UpdateScore(TruncateToInt(score));
    }
    highSpeedOnce = 0.0f;
    if (Hud()) Hud()->ShowOrHideHighSpeed(false);
}

void GameController::OverTake(bool isRight) {
    if (!lineCarControl || RunOver() || lineCarControl->CurrentSpeed < GameMgr::HighSpeed) return;
    PlayerManager* pm = PlayerManager::Instance;
    if (pm && pm->FristCC()) {
        pm->FristCC(false);
        ShowTip(TStype::OverTake);
    }
    if (SoundManager* s = SoundManager::Instance) s->PlayAudio(MusicName::CC);

    miss += 1;
    if (miss >= 30) AchievementUnlock::Unlock("Undeath - Bronze");
    if (miss >= 50) AchievementUnlock::Unlock("Undeath - Bronze2");
    if (miss >= 80) AchievementUnlock::Unlock("Undeath - Bronze3");

    // Asked before `overtake` is set below: true here means the window of an earlier pass is still
    // open, which makes this one a combo.
    if (overtake && pm && pm->FristCCombo()) {
        pm->FristCCombo(false);
        ShowTip(TStype::OverTakeCombo);
    }
    overtake = true;
    overtaketime = kComboWindow;
    // A lapsed combo rests at 1 and the count rises before scoring, so the next pass earns 2 ×
    // kComboStep and the one after 3 ×. Each pass also reopens the full window.
    overtakeComboCount += 1;
    const int32_t points = overtakeComboCount * kComboStep;

    // The count rises by one per pass, so an exact match cannot be stepped over; from 1, the ninth
    // pass in a row reaches 10.
    if (overtakeComboCount == 10) AchievementUnlock::Unlock("On Fire - Bronze");
    if (overtakeComboCount == 30) AchievementUnlock::Unlock("On Fire - Bronze2");
    if (overtakeComboCount == 50) AchievementUnlock::Unlock("On Fire - Bronze3");

    if (Hud()) {
        Hud()->ShowOrHideOverTake(true, overtakeComboCount);
        Hud()->ShowOverTakeScore(isRight, std::to_string(points));
    }
    score += static_cast<float>(points);
}

void GameController::OvertakeTime() {
    overtaketime -= Time::deltaTime();
    if (Hud()) Hud()->UpdateComboTime(overtaketime * kComboBarScale);
    if (overtaketime <= 0.0f) {
        overtake = false;
        overtakeComboCount = 1;
        if (Hud()) Hud()->ShowOrHideOverTake(false, 1);
    }
}

void GameController::UpdateDistanceAndSomeThing() {
    const GamePlay* play = GamePlay::Instance;
    const float originZ = play ? play->transform()->position().z : 0.0f;
    // Measured from the GamePlay object's z, or from 0 without one. At d = 16000 the first two
    // tiers are asked for on each step and `distance` becomes 16.
    const float d = lineCarControl->transform()->position().z - originZ;
    if (d > 5000.0f) {
        AchievementUnlock::Unlock("Around the World - Bronze");
        if (d > 15000.0f) {
            AchievementUnlock::Unlock("Around the World - Bronze2");
            if (d > 20000.0f) AchievementUnlock::Unlock("Around the World - Bronze3");
        }
    }
    distance = d * 0.001f;

    switch (CurrentMode()) {
        case ::ModeType::Timer: UpdateTime(); break;
        case ::ModeType::Two: CheckErrorRoad(); break;
        default: break;
    }
    if (Hud()) Hud()->UpdateDistance(distance);
}

void GameController::CheckErrorRoad() {
    const float dt = Time::deltaTime();
    onErrorRoad = lineCarControl->transform()->position().x < kWrongWayX;
    if (onErrorRoad) {
        if (PlayerManager* pm = PlayerManager::Instance; pm && pm->FristErrorRoad()) {
            pm->FristErrorRoad(false);
            ShowTip(TStype::ErrorRoad);
        }
        // One sum lasts the whole run and goes into the record; the other is the current stretch,
        // cleared on the way back.
        onErrorRoadAllTime += dt;
        onErrorRoadOnceTime += dt;
    } else {
        onErrorRoadOnceTime = 0.0f;
    }
    if (Hud()) Hud()->UpdateErrorRoad(onErrorRoadOnceTime);
}

void GameController::CheckCoffeeBreak() {
    // Before the first countdown ends there is no run length yet (starTime is unset, and
    // game time counts from launch, not from this scene).
    if (!start) return;
    const float played = Time::time() - starTime;
    // One tier a step, in order: at 130 s with none held, the first step unlocks Bronze, the next
    // Bronze2, and Bronze3 waits for 150 s.
    if (!AchievementUnlock::Unlocked("Coffee Break - Bronze")) {
        if (played > 80.0f) AchievementUnlock::Unlock("Coffee Break - Bronze");
    } else if (!AchievementUnlock::Unlocked("Coffee Break - Bronze2")) {
        if (played > 120.0f) AchievementUnlock::Unlock("Coffee Break - Bronze2");
    } else if (!AchievementUnlock::Unlocked("Coffee Break - Bronze3")) {
        if (played > 150.0f) AchievementUnlock::Unlock("Coffee Break - Bronze3");
    }
}

void GameController::UpdateTime() {
    const float dt = Time::deltaTime();
    CheckCoffeeBreak();
    // `timer` holds the fraction of the current second in both directions, so a switch between
    // gaining and losing time mid-second loses nothing. While addTime is set the clock does not
    // run down at all.
    if (addTime) {
        timer += kPickupGainPerSecond * dt;
        if (timer >= 1.0f) {
            time += 1;
            timer -= 1.0f;
            if (Hud()) Hud()->SetTimeText(std::to_string(time));
        }
    } else {
        timer -= dt;
        if (timer <= 0.0f) {
            // From timer 0.01 a 0.02 s step gives −0.01: the second is taken and 0.99 is left of
            // the next.
            time -= 1;
            // The overshoot carries into the next second: fifty 0.02 s steps leave a float
            // hair above 0, so restarting at 1 would make every second of the clock 51 steps.
            timer += 1.0f;
            if (Hud()) Hud()->SetTimeText(std::to_string(time));
            if (time <= 0) CarTimeOver();
        }
    }
}

void GameController::CarTimeOver() {
    // Stored ahead of the test, so the score is handed over even without a GameMgr; otherwise
    // CarCollisionOver stores the same score again.
    if (PlayerManager* pm = PlayerManager::Instance) pm->Score2(TruncateToInt(score));
    // The clock ends the run the way a crash does, only with no car hit.
    GameMgr* mgr = GameMgr::Instance;
    if (mgr && !mgr->over) {
        // Set before the call, so the figures stand still from the next step on; timeOver tells
        // GetLife to refill the clock.
        mgr->over = true;
        timeOver = true;
        CarCollisionOver(nullptr);
    }
}

// --- crash ---

void GameController::CarCollisionOver(GameObject* other) {
    LineCarControl* car = lineCarControl;
    if (car) {
        if (car->leftSkid) {
            // One stop is enough, since the wheels share the scene's one Skidmarks and its sound.
            // Both wheels are then disabled, so neither lays a mark that would start it again.
            car->leftSkid->StopAuido();
            car->leftSkid->enabled(false);
        }
        if (car->rightSkid) car->rightSkid->enabled(false);
    }
    if (SoundManager* s = SoundManager::Instance) s->StopLoopAudio();
    if (car && car->fontLight) car->fontLight->SetActive(false);

    const ::ModeType mode = CurrentMode();
    StoreBestScore(mode, TruncateToInt(score));

    if (other) TrafficLink::HideAICar(other);
    if (car) car->CollisionOver(true);

    OverRecord record;
    record.modeType = mode;
    record.score = TruncateToInt(score);
    record.distance = distance;
    record.miss = miss;
    record.highSpeedTime = highSpeedAll;
    record.errorRoadTime = onErrorRoadAllTime;

    GameMgr* mgr = GameMgr::Instance;
    const float now = Time::time();
    const float played = now - starTime;
    // Two short runs in a row offer a locked car: the fourth first, the eighth only once the
    // fourth is unlocked. A lastGameTime of 0 rules the offer out, and the value must be read
    // here, before this run's length overwrites it below.
    if (mgr && mgr->lastGameTime != 0.0f && mgr->lastGameTime <= kShortRun && played <= kShortRun &&
        CarManager::Instance && CarManager::Instance->cars.size() >= 8) {
        const auto& cars = CarManager::Instance->cars;
        if (cars[3].Locked())
            record.showCar3 = true;
        else if (cars[7].Locked())
            record.showCar7 = true;
    }
    if (mgr) {
        if (played > kRateRunLength || record.score >= kRateScore) mgr->showOverRateNum += 1;
        if (PlayerManager::Instance && !PlayerManager::Instance->RateShowed() && mgr->showOverRateNum > 2)
            record.showRate = true;
        mgr->lastGameTime = played;
    }
    if (OverLink::current) OverLink::current->ShowPanel(record);
}

// --- controls ---

void GameController::CarFull(bool b) {
    LineCarControl* car = lineCarControl;
    if (!car) return;
    car->useFull = b;
    if (b) {
        if (car->Fuel > 0.0f) {
            if (car->fullAudioSource) car->fullAudioSource->Play();
            car->MaxSpeed += LineCarControl::kBoostBonus;
            if (car->flame) car->flame->SetActive(true);
        } else {
            car->useFull = false;
        }
    } else {
        if (car->fullAudioSource) car->fullAudioSource->Stop();
        if (car->flame) car->flame->SetActive(false);
        // With the tank empty the car has already taken the bonus back itself.
        if (car->Fuel > 0.0f) car->MaxSpeed -= LineCarControl::kBoostBonus;
    }
}

void GameController::CarHorn() {
    if (lineCarControl) lineCarControl->OpenOrCloseFontLight(0);
    if (SoundManager* s = SoundManager::Instance) s->PlayAudio(MusicName::Car_Horn2);
}

void GameController::SetCameraParent() {
    // With four mounts `last` is 3, and the button goes 0 to 1, 1 to 0, 2 to 3 and 3 to 0, so from
    // the first two it never reaches the others.
    const int32_t last = static_cast<int32_t>(cameraParent.size()) - 1;
    // From the two car mounts the button toggles between them; past the far mount it
    // comes back to the first.
    int32_t point = currentCameraParentIndex == 1 || currentCameraParentIndex >= last ? 0 : currentCameraParentIndex + 1;
    // Must be set here: the overload below does not touch it, and the car reads it.
    currentCameraParentIndex = point;
    SetCameraParent(point);
}

void GameController::SetCameraParent(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(cameraParent.size())) return;
    tran = cameraParent[static_cast<size_t>(index)];
    if (lineCarControl) lineCarControl->SetCarConfig(index);
}

// --- camera, every frame ---

void GameController::ChangeCameraPosition() {
    LineCarControl* car = lineCarControl;
    if (!car || !car->cameraContnier || !tran) return;
    Transform* container = car->cameraContnier;
    if (container->parent() != tran.get()) {
        // Reparenting keeps the world pose, so the view does not jump; easing towards the new
        // mount begins on the next frame.
        container->SetParent(tran, true);
        return;
    }
    const float dt = Time::deltaTime();
    const float ease = 10.0f * dt;
    EaseLocalPosition(container, Vector3::zero(), ease);
    const Quaternion mount = tran->rotation();
    rigTurn_([container, mount, ease] { return EaseRotation(container, mount, ease); }, container,
             container->localRotation(), ParentRotation(container), mount, ease);

    // Only point 1 shows the boost: the targets from UpdateBoostFuel pull the lens to z −2 and
    // widen the view to 80, then back to 0 and 60.
    if (currentCameraParentIndex == 1) {
        t = 3.0f * dt;
        if (car->simpleColorCorrection) {
            Transform* lens = car->simpleColorCorrection->transform();
            EaseLocalPosition(lens, cameraTempPos, t);
        }
        if (car->carCamera)
            car->carCamera->fieldOfView(Mathf::Lerp(car->carCamera->fieldOfView(), camerafieldOfViewTarget, t));
    }
}
