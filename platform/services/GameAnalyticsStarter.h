#pragma once
// Initialises the game-analytics SDK when it is attached.
#include "platform/core/Behaviour.h"

class GameAnalyticsStarter : public Behaviour {
protected:
    void Awake() override;
};
