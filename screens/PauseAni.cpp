/*
 * Plays a countdown of pictures, each shrinking while it is up, and runs a callback once after the
 * last. Show resets the state and activates the object, Update moves from picture to picture, and
 * the object switches itself off at the end.
 */
#include "screens/PauseAni.h"

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/CountdownSprites.h"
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

void PauseAni::Update() {
    const float dt = TimeZO::DeltaTime();
    t += kPicturesPerSecond * dt;
    Vector3 s = transform()->localScale();
    const float shrink = kShrinkPerSecond * dt;
    transform()->localScale({s.x - shrink, s.y - shrink, s.z - shrink});
    if (t < 1) return;

    transform()->localScale(Vector3::one());
    // The remainder is dropped, so one long frame advances a single picture at most.
    t = 0;
    --num;
    if (num == 0) {
        // Cleared before the call: the callback may start the next countdown at once.
        auto done = std::move(action);
        action = nullptr;
        gameObject()->SetActive(false);
        if (done) done();
    } else {
        // num counts the pictures left and the array starts at zero: with two left, index 1 is
        // shown.
        ShowPicture(num - 1);
    }
}

void PauseAni::ShowPicture(int32_t index) {
    if (!img) return;
    img->sprite(daosu[static_cast<size_t>(index)]);
    // Each picture sets its own size, so the 160 by 160 given at build time does not last.
    img->SetNativeSize();
}

PauseAni* BuildPauseAni(Transform* parent) {
    Image* image = ScreenLayout::AddImage("pauseAni", parent, ScreenLayout::Centre, {0, 40}, {160, 160});
    image->raycastTarget(false);
    auto* ani = image->gameObject()->AddComponent<PauseAni>();
    ani->img = Ref<Image>(image);
    ani->daosu = CountdownSprites::Create();
    image->gameObject()->SetActive(false);
    return ani;
}
