#pragma once
// A near-miss side trigger of the player car: its spark marker lights up where the trigger
// was when a traffic car, a barrier or a police car came in, and goes out when one leaves.
#include "run/car/CarPartLinks.h"

class Collider;

class TriggerStar : public TriggerStarLink {
public:
    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
