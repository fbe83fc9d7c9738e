/*
 * Runs a small state machine, Idle to Spin to Award and back, stepped by Update on one shared
 * timer. StartBonusGame draws the speed and duration; SpinStep then moves the row and Recycle
 * closes it up behind. BeginAward picks the picture nearest the marker and AwardStep animates it
 * out and home. `isStart` stays set from the start to the end of the award, which blocks a second
 * start and leaving the panel.
 */
#include "screens/run/Bonus.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/UiTransform.h"

namespace {
constexpr float kStartMinX = -477;
constexpr int32_t kSpeedMin = 200, kSpeedEnd = 400;   // px/s, end exclusive
constexpr int32_t kSpinMin = 7, kSpinEnd = 11;        // s, end exclusive
constexpr float kPopEnd = 2.0f;                       // the winner is up and scaled until here
constexpr float kMoveFactor = 2.0f;                   // it reaches the marker in 1/2 s
constexpr float kReturnStart = 4.5f;
constexpr float kAwardEnd = 5.0f;
}  // namespace

void Bonus::StartBonusGame() {
    if (isStart) return;
    isStart = true;
    SetButtons(false);
    // Every spin puts the field back to the constant, so a value set beforehand has no effect on
    // the reel.
    minx = kStartMinX;
    speed = static_cast<float>(Random::Range(kSpeedMin, kSpeedEnd));
    spinTime = static_cast<float>(Random::Range(kSpinMin, kSpinEnd));
    timer = 0;
    phase = Phase::Spin;
}

void Bonus::BackBonusGame() {
    if (isStart || !check) return;
    if (Transform* panel = check->transform()->parent()) panel->gameObject()->SetActive(false);
}

void Bonus::SetButtons(bool react) {
    if (btnBonusStart) btnBonusStart->interactable(react);
    if (btnBonusBack) btnBonusBack->interactable(react);
}

void Bonus::Update() {
    const float dt = Time::deltaTime();
    if (phase == Phase::Spin) {
        if (timer <= spinTime) SpinStep(dt);
        // A second test, not an else: the step above moves the timer, and the frame that passes
        // spinTime goes straight on to the award.
        if (timer > spinTime) BeginAward();
    } else if (phase == Phase::Award) {
        AwardStep(dt);
    }
}

void Bonus::SpinStep(float dt) {
    timer += dt;
    const float a = ac.Evaluate(timer / spinTime);
    // With the default curve a speed of 300 starts in full, is 150 px/s halfway, where the curve
    // reads 1.5, and reaches 0 at the end.
    const float step = (a - 1.0f) * speed * dt;
    for (const Ref<Image>& pic : imgBonus) {
        if (!pic) continue;
        Transform* t = pic->transform();
        // Left in the picture's own turned frame, so a tilted row slides along its tilt.
        Vector3 left = t->localRotation() * Vector3{-1, 0, 0};
        UiTransform::LocalPosition(t, UiTransform::LocalPosition(t) + left * step);
    }
    Recycle();
}

// Puts each picture that has passed minx one width behind its predecessor in the list, picture 0
// behind the last. Measuring from the neighbour, not from a fixed x, keeps the spacing however far
// a frame overshoots: with five pictures 200 wide, picture 0 at −480 and the last at 320, picture
// 0 goes to 520.
void Bonus::Recycle() {
    const size_t n = imgBonus.size();
    if (n == 0 || !imgBonus[0]) return;
    const float width = imgBonus[0]->rectTransform()->rect().width;
    for (size_t i = 0; i < n; ++i) {
        const Ref<Image>& pic = imgBonus[i];
        const Ref<Image>& pred = imgBonus[i == 0 ? n - 1 : i - 1];
        if (!pic || !pred) continue;
        Vector3 own = UiTransform::LocalPosition(pic->transform());
        if (own.x > minx) continue;
        Vector3 behind = UiTransform::LocalPosition(pred->transform());
        behind.x += width;
        // Picture 0 keeps its own y and z; the others take over those of their predecessor.
        if (i == 0) behind = {behind.x, own.y, own.z};
        UiTransform::LocalPosition(pic->transform(), behind);
    }
}

Image* Bonus::Nearest() const {
    if (!check) return nullptr;
    // World positions are compared, so the marker and the pictures need not share a parent. On a
    // tie the earlier picture wins.
    const Vector3 mark = check->transform()->position();
    Image* best = nullptr;
    float bestDistance = 0;
    for (const Ref<Image>& pic : imgBonus) {
        if (!pic) continue;
        float d = Vector3::Distance(pic->transform()->position(), mark);
        if (!best || d < bestDistance) {
            best = pic.get();
            bestDistance = d;
        }
    }
    return best;
}

void Bonus::BeginAward() {
    phase = Phase::Award;
    timer = 0;
    heldScale = 1;
    winner = Nearest();
    if (!winner) {
        // With no marker or no picture there is nothing to show; a step of the full length ends
        // the award at once and frees the buttons.
        AwardStep(kAwardEnd);
        return;
    }
    Transform* t = winner->transform();
    const Vector3 mark = check->transform()->position();
    check->gameObject()->SetActive(false);
    t->SetAsLastSibling();
    p0 = UiTransform::LocalPosition(t);
    // Both ends of the move are kept in the winner's parent space, since that is where its local
    // position is set.
    p1 = t->parent() ? t->parent()->InverseTransformPoint(mark) : mark;
}

void Bonus::AwardStep(float dt) {
    timer += dt;
    if (Image* pic = winner.get()) {
        Transform* t = pic->transform();
        Vector3 scale = t->localScale();
        if (timer <= kPopEnd) {
            UiTransform::LocalPosition(t, Vector3::Lerp(p0, p1, kMoveFactor * timer));
            // With the default curve the scale goes from 1 through 1.25 at 1 s to 1.5 at 2 s. The
            // last value stays in heldScale as the start of the way back.
            heldScale = 2.0f * ac2.Evaluate(timer * 0.5f);
            t->localScale({heldScale, heldScale, scale.z});
        } else if (timer > kReturnStart) {
            // At 4.75 s k is 0.5, halfway home. The clamp and the end test below this block make a
            // late last frame still land exactly on p0 at scale 1.
            const float k = Mathf::Clamp01((timer - kReturnStart) * kMoveFactor);
            UiTransform::LocalPosition(t, Vector3::Lerp(p1, p0, k));
            const float s = heldScale + (1.0f - heldScale) * k;
            t->localScale({s, s, scale.z});
        }
    }
    if (timer < kAwardEnd) return;
    phase = Phase::Idle;
    isStart = false;
    if (check) check->gameObject()->SetActive(true);
    SetButtons(true);
}
