#include "screens/run/PauseAni.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "screens/run/CountdownSprites.h"
#include "screens/ScreenLayout.h"
#include "screens/anim/TimeZO.h"

namespace {
constexpr float kPicturesPerSecond = 2.0f;
constexpr float kShrinkPerSecond = 0.3f;
}  // namespace

void PauseAni::Show(std::function<void()> a) {
    action = std::move(a);
    t = 0;
    num = kPictures;
    transform()->localScale(Vector3::one());
    ShowPicture(kPictures - 1);
    gameObject()->SetActive(true);
}

std::function<void()> PauseAni::Interrupt() {
    if (!gameObject()->activeSelf()) return nullptr;
    gameObject()->SetActive(false);
    auto pending = std::move(action);
    action = nullptr;
    return pending;
}

void PauseAni::Update() {
    const float dt = TimeZO::DeltaTime();
    t += kPicturesPerSecond * dt;
    Vector3 s = transform()->localScale();
    const float shrink = kShrinkPerSecond * dt;
    transform()->localScale({s.x - shrink, s.y - shrink, s.z - shrink});
    if (t < 1) return;

    transform()->localScale(Vector3::one());
    // The overshoot carries into the next picture: summed frame times round a little short
    // of a whole half second often enough that restarting at 0 would add a frame to every
    // picture (2.05 s instead of 2 s at 60 frames a second). A long frame still moves on
    // one picture only.
    t = std::fmod(t, 1.0f);
    --num;
    if (num == 0) {
        // Cleared before the call: the callback may start the next countdown at once.
        auto done = std::move(action);
        action = nullptr;
        gameObject()->SetActive(false);
        if (done) done();
    } else {
        ShowPicture(num - 1);
    }
}

void PauseAni::ShowPicture(int32_t index) {
    if (!img) return;
    img->sprite(daosu[static_cast<size_t>(index)]);
    img->SetNativeSize();
}

PauseAni* BuildPauseAni(Transform* parent) {
    Image* image = ScreenLayout::AddImage("pauseAni", parent, ScreenLayout::Centre, {0, 40}, {160, 160});
    image->raycastTarget(false);
    auto* ani = image->gameObject()->AddComponent<PauseAni>();
    ani->img = Ref<Image>(image);
    // The kit's numbers; drawn here only when a window build is missing its kit.
    ani->daosu = {UiKit::Get("count_go"), UiKit::Get("count_1"), UiKit::Get("count_2"), UiKit::Get("count_3")};
    if (!ani->daosu[0] && UiKit::art()) ani->daosu = CountdownSprites::Create();
    image->gameObject()->SetActive(false);
    return ani;
}
