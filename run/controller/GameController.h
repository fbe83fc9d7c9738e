#pragma once
// The controller of one run scene: the run's figures, the speed bands and overtake combos,
// boost fuel, distance, wrong-way time, the Timer clock, the camera mounts, and the turn
// of a crash into the game-over record. A plain object made by GamePlay for each run scene
// (which owns it) and reached through GameMgr while that scene lives.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "run/controller/RunScreenLinks.h"
#include "run/controller/SettledUpdate.h"

class LineCarControl;

class GameController : public std::enable_shared_from_this<GameController> {
public:
    // Points a close pass is worth per combo step.
    static constexpr int32_t kComboStep = 100;
    static constexpr float kComboWindow = 3.0f;
    // The combo bar shows the seconds left times this (so a fresh window fills 0.99).
    static constexpr float kComboBarScale = 0.33f;
    static constexpr float kHighSpeedPointsPerSecond = 50.0f;
    static constexpr float kMiddleSpeedPointsPerSecond = 30.0f;
    static constexpr float kFuelRefillPerSecond = 0.1f;
    static constexpr float kWrongWayX = -1.0f;   // x below this is the oncoming side
    static constexpr int32_t kTimerStart = 60;
    static constexpr float kPickupGainPerSecond = 5.0f;
    // Runs this short (seconds) in a row make the game-over screen offer a car.
    static constexpr float kShortRun = 30.0f;
    // A run qualifies for the rating offer by lasting longer than this or by its score.
    static constexpr float kRateRunLength = 45.0f;
    static constexpr int32_t kRateScore = 2000;

    virtual ~GameController() = default;

    bool start = false;
    float score = 0.0f;
    float distance = 0.0f;   // km
    float highSpeedAll = 0.0f;
    bool useFull = false;
    int32_t time = kTimerStart;
    bool addTime = false;
    float timer = 1.0f;
    int32_t miss = 0;
    bool overtake = false;
    int32_t overtakeComboCount = 1;
    float overtaketime = 0.0f;
    bool onErrorRoad = false;
    float onErrorRoadAllTime = 0.0f;
    float onErrorRoadOnceTime = 0.0f;
    Ref<Behaviour> spawnParent;
    Ref<LineCarControl> lineCarControl;
    std::vector<Ref<Transform>> cameraParent;
    Ref<Transform> tran;
    float highSpeedOnce = 0.0f;
    Vector3 follow3;
    Vector3 spawnParentTemp;
    int32_t currentCameraParentIndex = 0;
    float starTime = 0.0f;
    float full = 0.0f;
    Vector3 cameraTempPos;
    float camerafieldOfViewTarget = 75.0f;
    float t = 0.0f;

    // Seconds on the Timer clock after a continue of a run that ended because the clock
    // ran out (otherwise it would end again at once).
    int32_t continueTime = 30;
    // The run ended because the Timer clock ran out, not by a crash.
    bool timeOver = false;

    void InitPlayer();
    void StartGame();
    void GameUpdate();
    void ChangeCameraPosition();
    void CarFull(bool b);
    void CarHorn();
    void SetCameraParent();
    void SetCameraParent(int32_t index);
    void OverTake(bool isRight);
    // `other` is the traffic car hit; null when the Timer clock ended the run.
    void CarCollisionOver(GameObject* other);
    virtual void GetLife();

    // The steps of GameUpdate.
    void CheckSpeed();
    void OvertakeTime();
    void UpdateDistanceAndSomeThing();
    void CheckErrorRoad();
    void UpdateTime();
    void CarTimeOver();

private:
    void UpdateBoostFuel(float dt);
    void CheckCoffeeBreak();
    void ShowTip(TStype tip);
    // Countdown, then the run (re)starts; `after` runs once it has.
    void CountdownThenRun(std::function<void()> after);

    // The camera rig eased onto its mount's rotation: it rests there between mount changes.
    SettledUpdate<Transform*, Quaternion, Quaternion, Quaternion, float> rigTurn_;
};
