/*
 * While skidding, each physics step passes back the section index it got last, chaining marks into
 * one strip; a step without skidding resets it.
 */
#include "run/car/LineWheel.h"

#include "platform/core/Transform.h"
#include "run/car/Skidmarks.h"

void LineWheel::Init(Skidmarks* renderer) { skidmarks = renderer; }

void LineWheel::StopAuido() {
    if (skidmarks && skidmarks->audio && skidmarks->audio->isPlaying()) skidmarks->audio->Stop();
}

void LineWheel::FixedUpdate() {
    if (skiding && skidmarks)
        lastSkidmark = skidmarks->AddSkidMark(transform()->position(), Vector3::up(), 1.0f, lastSkidmark);
    else
        lastSkidmark = -1;
}
