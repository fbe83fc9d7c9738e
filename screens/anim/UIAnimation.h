#pragma once
// The screens' tweens: after a delay, a widget's position, rotation, scale, colour, font
// size or number goes from a start value to an end value in a given time, one step a
// frame on game time (so they stand still while a run is frozen). Also a pop of a tip
// widget and a shake. Callers reach the kit through UIAnimation::Instance; each call
// starts its own routine on the kit's object, and routines on one widget are not
// coordinated: two at once both write it every frame.
//
// Nothing is written during the delay, so callers pass the widget's current value as
// `from`; only TransfromRatote writes `from` at once. A length of 0 or less writes
// nothing and goes straight to the end action after the delay.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

class UIAnimation : public MonoBehaviour {
public:
    // The kit of the scene: the one created last.
    static inline Ref<UIAnimation> Instance;

    // Scene data: the tip pop's scale curve (read over 0 … 1) and its length in seconds.
    AnimationCurve anic = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float tipTime = 0.5f;
    // A tip pop is running.
    bool showing = false;

    // After `time` seconds, activates `go` (show) or deactivates it.
    void ShowOrHideObject(GameObject* go, float time, bool show);
    // Counts the text up from `from` to `to` in whole numbers; only when they differ, and
    // a count downward leaves the text as it was.
    void TransFontNum(Text* txt, float from, float to, float time, float waitTime);
    // The font size, with no delay; `hide` deactivates the text's object at the end.
    void TransFontSize(Text* txt, float from, float to, float time, bool hide);
    void TransfromPosition(Transform* rct, Vector3 from, Vector3 to, float time, float waitTime);
    // Keeps the object active while it moves; `hide` deactivates it at the end.
    void TransfromPosition(Transform* rct, Vector3 from, Vector3 to, float time, float waitTime, bool hide);
    // All four channels; activates the image's object while it runs.
    void TransfromColor(Image* img, Color from, Color to, float time, float waitTime);
    void TransfromScale(RectTransform* rct, Vector3 from, Vector3 to, float time, float waitTime);
    // Local Euler angles, each turned as a plain number (350 → 10 turns 340° back).
    void TransfromRatote(Transform* tran, Vector3 from, Vector3 to, float time, float waitTime);
    // Pops the widget by `anic` over `tipTime` and hides it; ignored while a pop runs.
    void TipViewAni(RectTransform* rct);
    // Shakes the widget about its z axis for 45 frames and leaves it upright.
    void Rotateeee(Transform* tran);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // One timed routine: wait, then step k from 0 to 1 over `length`, then the end action.
    struct Tween {
        float length = 0;
        float waitTime = 0;
        bool waitWhenZero = true;        // every tween but the number count waits a frame at 0
        std::function<bool()> proceed;   // false ends the steps (the target is gone, ...)
        std::function<void(float k)> step;
        std::function<void()> end;
    };
    // A tween of `length` seconds after `waitTime` that ends early once its target is gone.
    template <class T>
    static Tween TweenFor(const Ref<T>& target, float length, float waitTime) {
        Tween tween;
        tween.length = length;
        tween.waitTime = waitTime;
        tween.proceed = [target] { return static_cast<bool>(target); };
        return tween;
    }
    Routine RunTween(Tween tween);

    Routine ShowOrHideObj(Ref<GameObject> go, float waittime, bool show);
    Routine TransNum(Ref<Text> txt, float from, float to, float t, float waitTime);
    Routine TransSize(Ref<Text> txt, float from, float to, float t, float waitTime, bool hide);
    Routine TransPos(Ref<Transform> rct, Vector3 from, Vector3 to, float t, float waitTime);
    Routine TransPos(Ref<Transform> rct, Vector3 from, Vector3 to, float t, float waitTime, bool hide);
    Routine TransColor(Ref<Image> img, Color from, Color to, float t, float waitTime);
    Routine TransScale(Ref<RectTransform> rct, Vector3 from, Vector3 to, float t, float waitTime);
    Routine TransRotate(Ref<Transform> tran, Vector3 from, Vector3 to, float t, float waitTime);
    Routine Ani(Ref<RectTransform> rct);
    Routine Rotateee(Ref<Transform> tran);

    Coroutine pop_;   // the running tip pop
};
