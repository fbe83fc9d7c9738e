#pragma once
// The reward effect over the results: a burst of coins that swells, turns a little and fades
// in kLength seconds of real time (the run is frozen behind the results), then switches its
// object off. Showing the object plays it again from the start.
#include "platform/core/Behaviour.h"

class CoinBurst : public MonoBehaviour {
public:
    static constexpr float kLength = 1.2f;   // seconds of real time

    float timer = 0;   // seconds since it was shown

    void OnEnable() override;
    void Update() override;

private:
    void Pose();
};
