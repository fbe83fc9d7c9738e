#pragma once
// Guards an update that reads a transform and writes it back, as the gauges' needles do
// through Euler angles: once the update left everything as it was for some inputs (the
// transform's own pose among them), running it again on the same inputs, bit for bit,
// would change nothing either, so it is skipped until an input moves.
#include "platform/core/Transform.h"
#include "run/controller/BitKey.h"

template <class... Args>
class SettledUpdate {
public:
    // `update` runs unless it is settled on `args`; it returns whether it changed nothing.
    template <class F>
    void operator()(F&& update, const Args&... args) {
        if (settled_ && key_.Holds(args...)) return;
        key_ = BitKey<Args...>(args...);
        settled_ = update();
    }

private:
    BitKey<Args...> key_;
    bool settled_ = false;
};

// What reading or writing a world rotation of `t` depends on besides its own local rotation:
// it belongs in the inputs of an update that does either.
inline Quaternion ParentRotation(const Transform* t) {
    return t->parent() ? t->parent()->rotation() : Quaternion::identity();
}

// Eases t's world rotation towards `to` by `k` (Quaternion::Lerp); returns whether that left
// its local rotation as it was, bit for bit (for a SettledUpdate).
inline bool EaseRotation(Transform* t, const Quaternion& to, float k) {
    const Quaternion before = t->localRotation();
    t->rotation(Quaternion::Lerp(t->rotation(), to, k));
    return SameBits(before, t->localRotation());
}

// Eases t's local position towards `to` by `k` (Vector3::Lerp). A position already where the
// ease would put it is not written back: the write would change nothing but make every pose
// under it be worked out again, and camera rigs rest like this between changes.
inline void EaseLocalPosition(Transform* t, Vector3 to, float k) {
    const Vector3 from = t->localPosition();
    const Vector3 next = Vector3::Lerp(from, to, k);
    if (!SameBits(next, from)) t->localPosition(next);
}
