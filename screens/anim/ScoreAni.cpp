/*
 * SetText restarts the pop-up through ShowAni; Update then derives height and alpha from the same
 * progress until HideAni switches the object off.
 */
#include "screens/anim/ScoreAni.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "screens/UiTransform.h"

void ScoreAni::SetText(const std::string& str) {
    ShowAni();
    if (txt) txt->text("X" + str);
}

void ScoreAni::ShowAni() {
    // Only x is read from the layout; Update fills in y before the position is used.
    temp.x = UiTransform::LocalPosition(transform()).x;
    temp.z = 0;
    showing = true;
    gameObject()->SetActive(true);
    ctemp = Color::white();
    timer = 0;
}

void ScoreAni::HideAni() {
    showing = false;
    gameObject()->SetActive(false);
}

void ScoreAni::Update() {
    float k = timer / aniTime;
    // With `posY` 20, a curve value of 0.5 puts the text 10 units up.
    temp.y = positionAc.Evaluate(k) * posY;
    UiTransform::LocalPosition(transform(), temp);
    if (txt) txt->color({ctemp.r, ctemp.g, ctemp.b, alphaAc.Evaluate(k)});
    timer += Time::deltaTime();
    if (timer > aniTime) HideAni();
}
