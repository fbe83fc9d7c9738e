/*
 * Runs a timer back and forth between 0 and `zq` and colours the image by the timer's share of
 * that span.
 */
#include "screens/anim/ColorAAni.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"

void ColorAAni::StartShow(bool show) {
    if (show) {
        gameObject()->SetActive(true);
        return;
    }
    gameObject()->SetActive(false);
    if (img) img->color(Color::white());
}

void ColorAAni::OnEanbel() { StartShow(true); }

void ColorAAni::Update() {
    float dt = Time::deltaTime();
    float step;
    // The ends are tested before the step, so the timer can overshoot by a frame: with `zq` 0.5
    // and frames of 0.1 s it goes 0.45, 0.55, 0.45, 0.35.
    if (timer >= zq) {
        add = false;
        step = -dt;
    } else if (timer <= 0) {
        add = true;
        step = dt;
    } else {
        step = add ? dt : -dt;
    }
    timer += step;
    if (img) img->color(Color::Lerp(min, tomax, zq > 0 ? timer / zq : 1.0f));
}
