#pragma once
// The run the screens of a run scene act on: GameMgr's controller of the current run
// scene, or null when there is none (a screen opened on its own, a run scene gone).
#include <memory>

class GameController;

class CurrentRun {
public:
    static std::shared_ptr<GameController> Controller();
};
