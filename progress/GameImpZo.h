#pragma once
// The game's reward dispatch: turns a granted reward into what the pending request in
// the game context asked for, then empties the slot.
#include <string>

#include "progress/GameInterface.h"

class GameImpZo : public GameInterface {
public:
    // Continues the current run (GetLifeInGame) or credits 3000 coins (GetCoinInGrage);
    // other kinds grant nothing here and leave it to the requester's callback. Then the
    // kind becomes None, the requesting screen is redrawn with the coin effect and the
    // requester's callback runs, each once. `rewardItem` is not read.
    void Reward(const std::string& rewardItem) override;

    static constexpr int32_t kFreeCoins = 3000;
};
