#pragma once
// What `rushlane ui` prints about the game once its script is played: the active scene,
// the profile (coins, current car and map, every car's lock, levels, paint and watched
// ads, every map's lock, watched ads and mode, the sign-in count) and the open panels.
#include <nlohmann/json.hpp>

namespace ProfileReport {
// Keys in the order above; "lines" is left for the runner.
nlohmann::ordered_json Make();
}  // namespace ProfileReport
