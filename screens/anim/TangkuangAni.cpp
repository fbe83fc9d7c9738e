/*
 * Runs the countdown pop-up on one timer in two phases, growth up to 1 and then drain up to kEnd.
 */
#include "screens/anim/TangkuangAni.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "common/MusicName.h"
#include "screens/UiSound.h"
#include "screens/anim/TimeZO.h"

namespace {
constexpr float kGrowRate = 4.0f;       // the pop-up reaches full size in 1/4 s
constexpr float kDrainSeconds = 3.0f;
constexpr float kEnd = 1.0f + kDrainSeconds;
}  // namespace

void TangkuangAni::OnEnable() {
    timer = 0;
    transform()->localScale(Vector3::zero());
    UiSound::Play(MusicName::ClockTicking);
}

void TangkuangAni::Update() {
    float dt = TimeZO::DeltaTime();
    if (timer <= 1.0f) {
        timer += kGrowRate * dt;
        transform()->localScale(Vector3::one() * Mathf::Clamp01(timer));
    } else if (timer < kEnd) {
        timer += dt;
        // At timer 2.5 half of the drain is over, so the fill is 1 - 1.5 / 3 = 0.5.
        if (img) img->fillAmount(1.0f - (timer - 1.0f) / kDrainSeconds);
    } else if (action) {
        UiSound::StopEffects();
        timer = 0;
        enabled(false);
        // The copy keeps the function alive should the callback replace `action` or destroy this
        // component.
        std::function<void()> done = action;
        done();
    }
}

void TangkuangAni::OnDisable() { UiSound::StopEffects(); }
