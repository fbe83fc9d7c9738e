#pragma once
// The points of an overtake, rising and fading above the HUD for `aniTime` seconds of
// game time: the height is `posY` × `positionAc`(progress) from the parent's origin (not
// from where the text stood), the x stays where ShowAni found it, and the alpha follows
// `alphaAc`. Then its object switches itself off.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class RectTransform;
class Text;

class ScoreAni : public MonoBehaviour {
public:
    float timer = 0;
    float aniTime = 1;
    bool showing = false;
    Ref<RectTransform> rct;     // scene data; the animation moves its own object
    Ref<Text> txt;              // scene data
    AnimationCurve positionAc;  // scene data
    float posY = 20;
    AnimationCurve alphaAc;     // scene data
    Color ctemp;
    Vector3 temp;

    bool Showing() const { return showing; }
    // Plays the pop-up with "X" followed by `str`.
    void SetText(const std::string& str);
    void ShowAni();
    void HideAni();

    void Update() override;
};
