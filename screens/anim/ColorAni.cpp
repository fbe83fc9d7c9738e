/*
 * Counts a fade up from zero; the frame that passes 1 disables the component and calls back
 * without colouring the image.
 */
#include "screens/anim/ColorAni.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kFadeRate = 100.0f;   // per second of game time
}

void ColorAni::Show(std::function<void()> AC) {
    gameObject()->SetActive(true);
    action = std::move(AC);
    timer = 0;
}

void ColorAni::Update() {
    timer += kFadeRate * Time::deltaTime();
    if (timer <= 1.0f) {
        if (img) img->color(Color::Lerp(c, b, timer));
        return;
    }
    enabled(false);
    // Runs a copy, so a callback that assigns `action` anew does not destroy the function being
    // executed.
    if (std::function<void()> done = action) done();
}
