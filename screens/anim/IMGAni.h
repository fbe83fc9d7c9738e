#pragma once
// A highlight that fades an image's alpha along `alphaAc` while its object is shown.
// `Showing` turns false after `aniTime`, but the image goes on reading the curve past its
// end (its own wrap setting decides what that looks like).
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"

class Image;

class IMGAni : public MonoBehaviour {
public:
    float timer = 0;
    float aniTime = 1;
    bool showing = false;
    Ref<Image> img;             // scene data
    AnimationCurve alphaAc;     // scene data
    Color ctemp;

    bool Showing() const { return showing; }
    void ShowAni();
    // Only marks the highlight as over; the object stays active.
    void HideAni();

    void Update() override;
};
