/*
 * Advances the picture index on a timer fed by TimeZO and puts the current picture up at Awake,
 * before the first period has passed.
 */
#include "screens/anim/FrameAni.h"

#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "screens/anim/TimeZO.h"

void FrameAni::Awake() { ShowPicture(); }

void FrameAni::Update() {
    timer += TimeZO::DeltaTime();
    if (timer > zouqi) {
        timer = 0;
        ++index;
        if (index >= static_cast<int32_t>(sps.size())) index = 0;
        ShowPicture();
    }
}

void FrameAni::ShowPicture() {
    // With no pictures the index still returns to 0 but fails this bounds test, so the image keeps
    // its sprite.
    if (img && index >= 0 && index < static_cast<int32_t>(sps.size())) img->sprite(sps[static_cast<size_t>(index)]);
}
