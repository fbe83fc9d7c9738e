#pragma once
// A launch of the game over a fresh install: a clean SDK and store (SdkTest), sound on
// the null backend, and the first scene's context object made as the scene would make
// it. Quit ends the process's objects and closes the store; Restart launches again over
// the same store.
#include <string>

#include "progress/GameContext.h"
#include "progress/IGetCoinsUpdate.h"
#include "tests/sdk/support/SdkTest.h"

class ContextTest : public SdkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first scene's persistent object with its context (and the sound service it starts).
    GameContext* Launch();
    void Quit();
    void Restart();

    // What the SDK does once the player has watched a rewarded advertisement to its end.
    static void GrantReward(const std::string& rewardItem = "");

    std::string prefsFile;
};

// A screen showing the coin balance, recording each redraw.
struct CoinsScreen : IGetCoinsUpdate {
    std::vector<bool> updates;
    void UpdateCoins(bool showParticel) override { updates.push_back(showParticel); }
};
