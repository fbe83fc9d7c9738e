#pragma once
// The coin effect: each showing lasts just over a second of game time, then its object
// switches itself off until the next showing.
#include "platform/core/Behaviour.h"

class CoinPartic : public MonoBehaviour {
public:
    float timer = 0;

    void Update() override;
};
