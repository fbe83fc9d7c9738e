#pragma once
// The turntable under the garage's car: turns its object about its up axis.
#include "platform/core/Behaviour.h"

class CarContainerRotate : public MonoBehaviour {
public:
    float speed = 0;   // scene data: degrees a second

    void Update() override;
};
