#pragma once
// The run constants and the few counters that outlive one run scene. One per process,
// made by the game context; the run scene hands it the controller of its run.
#include <cstdint>
#include <memory>
#include <string>

class GameController;

class GameMgr {
public:
    static GameMgr* Instance;

    // km/h: the high-speed band (and the least speed for an overtake to count) and the
    // middle band.
    static constexpr float HighSpeed = 100.0f;
    static constexpr float MiddleSpeed = 60.0f;

    GameMgr();
    ~GameMgr();
    GameMgr(const GameMgr&) = delete;
    GameMgr& operator=(const GameMgr&) = delete;

    int32_t tgcount = 0;                 // kept for the promotion screen; the run leaves it alone
    std::string garageName = "Garage";   // the scene a run is left to
    // The controller of the current run scene. The run scene owns it; the handle reads
    // null once that scene is gone, so a late reward never reaches a finished run.
    std::weak_ptr<::GameController> GameController;
    int32_t aiNum = 12;                  // most traffic cars active at once
    bool over = false;                   // from a crash until a continue or the next run scene
    int32_t showOverRateNum = 0;         // qualifying runs since launch, for the rating offer
    float lastGameTime = 0.0f;           // seconds of the previous run segment; 0 before the first crash

    // Restarts the run: time runs again and the active scene is loaded afresh.
    void RestartGame();
};
