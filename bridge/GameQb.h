#pragma once
// The values the native bridge and the legacy promotion share: the app's package id
// (written by the game context at start-up from the deployment settings; "test" until
// then, which the promotion feed warns about) and the player's current game state.
#include <string>

#include "bridge/GameStateQb.h"

class GameQb {
public:
    static inline std::string packageName = "test";
    static inline GameStateQb gameState = GameStateQb::NONE;
};
