/*
 * Moves, scales, tints and counts widgets over time with coroutines. A public operation passes its
 * arguments to a private routine; the Trans ones fill a Tween with callbacks and hand it to
 * RunTween, which does the waiting, the timing and the end. Targets are held as Ref and tested
 * again after a wait, because a widget can be destroyed in between. The pop and the shake run
 * loops of their own, and the pop shares `showing` and `pop_` with TipViewAni and OnDisable.
 */
#include "screens/anim/UIAnimation.h"

#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/UiTransform.h"

namespace {
// Counted in frames, not seconds, so a higher frame rate shortens the shake: 0.75 s at 60 frames a
// second.
constexpr int kShakeFrames = 45;
constexpr float kShakeDegrees = 10.0f;

// The last step (k = 1) lands on `b` itself, not on a + (b - a) rounded.
float Lerp(float a, float b, float k) { return k >= 1.0f ? b : a + (b - a) * k; }
Vector3 Lerp(Vector3 a, Vector3 b, float k) { return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k), Lerp(a.z, b.z, k)}; }
Color Lerp(Color a, Color b, float k) {
    return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}

void ActivateIfInactive(GameObject* go) {
    if (!go->activeSelf()) go->SetActive(true);
}
}  // namespace

void UIAnimation::Awake() { Instance = this; }

void UIAnimation::OnDisable() {
    // Switching only the component off leaves the routines running; deactivating the
    // object ends them, a running pop with them.
    if (!gameObject()->activeInHierarchy()) showing = false;
}

// ---- operations ----

void UIAnimation::ShowOrHideObject(GameObject* go, float time, bool show) {
    StartCoroutine(ShowOrHideObj(go, time, show));
}

void UIAnimation::TransFontNum(Text* txt, float from, float to, float time, float waitTime) {
    if (from != to) StartCoroutine(TransNum(txt, from, to, time, waitTime));
}

void UIAnimation::TransFontSize(Text* txt, float from, float to, float time, bool hide) {
    StartCoroutine(TransSize(txt, from, to, time, 0.0f, hide));
}

void UIAnimation::TransfromPosition(Transform* rct, Vector3 from, Vector3 to, float time, float waitTime) {
    StartCoroutine(TransPos(rct, from, to, time, waitTime));
}

void UIAnimation::TransfromPosition(Transform* rct, Vector3 from, Vector3 to, float time, float waitTime,
                                    bool hide) {
    StartCoroutine(TransPos(rct, from, to, time, waitTime, hide));
}

void UIAnimation::TransfromColor(Image* img, Color from, Color to, float time, float waitTime) {
    StartCoroutine(TransColor(img, from, to, time, waitTime));
}

void UIAnimation::TransfromScale(RectTransform* rct, Vector3 from, Vector3 to, float time, float waitTime) {
    StartCoroutine(TransScale(rct, from, to, time, waitTime));
}

void UIAnimation::TransfromRatote(Transform* tran, Vector3 from, Vector3 to, float time, float waitTime) {
    StartCoroutine(TransRotate(tran, from, to, time, waitTime));
}

void UIAnimation::TipViewAni(RectTransform* rct) {
    // A pop stopped with the kit's object cannot clear `showing` itself.
    if (showing && pop_.running()) return;
    pop_ = StartCoroutine(Ani(rct));
}

void UIAnimation::Rotateeee(Transform* tran) { StartCoroutine(Rotateee(tran)); }

// ---- routines ----

Routine UIAnimation::RunTween(Tween tween) {
    // The tween comes in by value because its builder returns before the routine is done; the
    // coroutine has to own the callbacks.
    if (tween.waitWhenZero || tween.waitTime != 0.0f) {
        auto delay = WaitForSeconds(tween.waitTime);
        co_await delay;
    }
    float timer = 0.0f;
    while (timer < tween.length && tween.proceed()) {
        auto frame = NextFrame();
        co_await frame;
        // The target may have gone during the frame, and `step` uses it without a test.
        if (!tween.proceed()) break;
        timer += Time::deltaTime();
        // With a length of 0.5 s and frames of 0.2 s, k is 0.4, then 0.8, then 1, since 0.6 / 0.5
        // is clamped.
        tween.step(Mathf::Clamp01(timer / tween.length));
    }
    // Reached after an early stop too, so an end action has to test its target itself.
    if (tween.end) tween.end();
}

Routine UIAnimation::ShowOrHideObj(Ref<GameObject> go, float waittime, bool show) {
    auto delay = WaitForSeconds(waittime);
    co_await delay;
    if (go) go->SetActive(show);
}

Routine UIAnimation::TransNum(Ref<Text> txt, float from, float to, float t, float waitTime) {
    Tween tween;
    tween.length = t;
    tween.waitTime = waitTime;
    tween.waitWhenZero = false;
    // The count only runs upward.
    tween.proceed = [txt, from, to] { return txt && from < to; };
    tween.step = [txt, from, to](float k) {
        // The cast drops the fraction: from 0 to 10 at k = 0.55 the text reads 5.
        txt->text(std::to_string(static_cast<int32_t>(Lerp(from, to, k))));
    };
    return RunTween(std::move(tween));
}

Routine UIAnimation::TransSize(Ref<Text> txt, float from, float to, float t, float waitTime, bool hide) {
    Tween tween = TweenFor(txt, t, waitTime);
    tween.step = [txt, from, to](float k) { txt->fontSize(static_cast<int32_t>(Lerp(from, to, k))); };
    tween.end = [txt, hide] {
        if (hide && txt) txt->gameObject()->SetActive(false);
    };
    return RunTween(std::move(tween));
}

Routine UIAnimation::TransPos(Ref<Transform> rct, Vector3 from, Vector3 to, float t, float waitTime) {
    Tween tween = TweenFor(rct, t, waitTime);
    tween.step = [rct, from, to](float k) { UiTransform::LocalPosition(rct, Lerp(from, to, k)); };
    return RunTween(std::move(tween));
}

Routine UIAnimation::TransPos(Ref<Transform> rct, Vector3 from, Vector3 to, float t, float waitTime, bool hide) {
    Tween tween = TweenFor(rct, t, waitTime);
    tween.step = [rct, from, to](float k) {
        // Done in each step, not once, so an object switched off midway comes back on the next
        // frame. During the delay it is left as it is.
        ActivateIfInactive(rct->gameObject());
        UiTransform::LocalPosition(rct, Lerp(from, to, k));
    };
    tween.end = [rct, hide] {
        if (hide && rct) rct->gameObject()->SetActive(false);
    };
    return RunTween(std::move(tween));
}

Routine UIAnimation::TransColor(Ref<Image> img, Color from, Color to, float t, float waitTime) {
    Tween tween = TweenFor(img, t, waitTime);
    tween.step = [img, from, to](float k) {
        // Colour before activation, so an object that was off comes on already in this step's
        // colour.
        img->color(Lerp(from, to, k));
        ActivateIfInactive(img->gameObject());
    };
    return RunTween(std::move(tween));
}

Routine UIAnimation::TransScale(Ref<RectTransform> rct, Vector3 from, Vector3 to, float t, float waitTime) {
    Tween tween = TweenFor(rct, t, waitTime);
    tween.step = [rct, from, to](float k) { rct->transform()->localScale(Lerp(from, to, k)); };
    return RunTween(std::move(tween));
}

Routine UIAnimation::TransRotate(Ref<Transform> tran, Vector3 from, Vector3 to, float t, float waitTime) {
    // Written during the caller's own call, before the delay: this builder is an ordinary function
    // that returns RunTween's routine, not a coroutine.
    if (tran) tran->localEulerAngles(from);
    Tween tween = TweenFor(tran, t, waitTime);
    // Angle by angle as plain numbers, not by the shorter turn.
    tween.step = [tran, from, to](float k) { tran->localEulerAngles(Lerp(from, to, k)); };
    return RunTween(std::move(tween));
}

Routine UIAnimation::Ani(Ref<RectTransform> rct) {
    // The pop only scales the widget and finally hides it; the caller has to have it active
    // beforehand.
    showing = true;
    float timer = Time::deltaTime();   // the frame of the call counts
    // With `tipTime` 0.5 and frames of 0.125 s, `timer` starts at 0.125 and the curve is read at
    // 0.5, 0.75 and 1. A `tipTime` of 0 or less hides the widget without scaling it.
    while (timer < tipTime && rct) {
        auto frame = NextFrame();
        co_await frame;
        if (!rct) break;
        timer += Time::deltaTime();
        float s = anic.Evaluate(timer / tipTime);
        rct->transform()->localScale({s, s, 0});
    }
    if (rct) rct->gameObject()->SetActive(false);
    showing = false;
}

Routine UIAnimation::Rotateee(Ref<Transform> tran) {
    auto first = NextFrame();
    co_await first;
    for (int i = 1; i <= kShakeFrames && tran; ++i) {
        // Each angle is drawn afresh around zero, not added to the last, and x and y are zeroed
        // too, so the widget's earlier rotation is not kept.
        tran->localEulerAngles({0, 0, Random::Range(-kShakeDegrees, kShakeDegrees)});
        // The 45th pass overwrites its random angle at once, so 44 tilted frames come before the
        // upright one, and the routine ends without another wait.
        if (i == kShakeFrames) {
            tran->localEulerAngles({0, 0, 0});
            co_return;
        }
        auto frame = NextFrame();
        co_await frame;
    }
}
