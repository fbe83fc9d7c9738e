#pragma once
// The burst over a car that has just been unlocked: for one second of game time its two
// rays turn against each other at 180 degrees a second. While it plays, its object is
// lifted to its grandparent so it draws over the neighbouring widgets, keeping its
// place on screen, and goes back when done.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Transform;

class UnLockAni : public MonoBehaviour {
public:
    Ref<Transform> parent;    // its object's parent, taken at creation
    Ref<Transform> grandpa;   // that parent's parent
    Ref<Transform> image0;    // scene data: turns counter-clockwise
    Ref<Transform> image1;    // scene data: turns clockwise
    float timer = 0;
    bool unlock = false;      // playing

    void Show();

    void Update() override;

protected:
    void Awake() override;
};
