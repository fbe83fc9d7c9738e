/*
 * Writes the image's alpha from the curve on each update; the showing flag is only reported to
 * callers and does not stop the drawing.
 */
#include "screens/anim/IMGAni.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void IMGAni::ShowAni() {
    showing = true;
    gameObject()->SetActive(true);
    ctemp = Color::white();
    timer = 0;
}

void IMGAni::HideAni() { showing = false; }

void IMGAni::Update() {
    // Drawn before the timer advances, so the first update after ShowAni reads the curve at 0.
    if (img) img->color({ctemp.r, ctemp.g, ctemp.b, alphaAc.Evaluate(timer / aniTime)});
    timer += Time::deltaTime();
    if (timer > aniTime) showing = false;
}
