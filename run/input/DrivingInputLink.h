#pragma once
// What the run needs of the driving input (InputSystem): the car it drives, switching it
// on and off, and the per-frame drive after a crash. InputSystem derives from this; the
// newest one created is the current one.
#include "platform/core/Behaviour.h"

class LineCarControl;

class DrivingInputLink : public Behaviour {
public:
    DrivingInputLink() { current_ = this; }
    // The driving input of the run scene, or null.
    static DrivingInputLink* Current() { return current_.get(); }

    Ref<LineCarControl> lineCarControl;
    // Drives the crashed car for one frame with the held pedals and no steering.
    virtual void OverUpdate() = 0;

private:
    static inline Ref<DrivingInputLink> current_;
};
