#pragma once
// The player car's front contact zone, three levels below the car's root. It lists the
// traffic cars inside it, so the car can tell a gentle touch of the car ahead (which costs
// speed) from a brush of one beside it.
#include "run/car/CarPartLinks.h"

class Collider;
class LineCarControl;

class TriggerStarFont : public TriggerStarFontLink {
public:
    Ref<LineCarControl> lineCarControl;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
