#pragma once
// A run's figures, as `rushlane sim` prints them and a replay file keeps them: worked out
// the same way wherever the run was driven (the headless runner, the window's recorder).
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Behaviour.h"

class Car;

// What is counted while a run goes on (from the end of its first countdown).
struct RunTally {
    float maxSpeed = 0.0f;
    std::optional<double> crashTime;   // run seconds at the crash not yet continued
    int32_t crashGear = 0;             // the gauges wind down through the slide
};

// Counts the physics steps of the run scene.
class StepCounter : public Behaviour {
public:
    int64_t steps = 0;
    void FixedUpdate() override { ++steps; }
};

namespace RunFigures {
// The game-over screen has put up a page: the run's coins are credited by then.
bool OverPageUp();
// The current run's figures (without wall_ms); `crashed` when it ended in a crash not
// continued, whose game-over record then gives the figures.
nlohmann::json Of(const RunTally& tally, bool crashed, int64_t steps, int64_t frames);
// What a reader of a replay wants to see of the chosen car.
nlohmann::json CarState(const Car& car);
}  // namespace RunFigures
