/*
 * Finds child transforms by name and passes the animator to ApplyPose on each LateUpdate while
 * posing_ is set.
 */
#include "platform/render/ProceduralPose.h"

#include "platform/core/GameObject.h"

namespace {
// Searches depth first, returning the first match; t itself is not tested.
Transform* FindDescendant(Transform* t, const std::string& name) {
    for (Transform* c : t->children()) {
        if (c->gameObject()->name == name) return c;
        if (Transform* deeper = FindDescendant(c, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

Transform* ProceduralPose::Resolve(Ref<Transform>& slot, const std::string& name) const {
    // A found transform is cached in slot, while a failed search is repeated on the next call.
    if (!slot && !name.empty()) slot = FindDescendant(transform(), name);
    return slot.get();
}

void ProceduralPose::Start() {
    if (!animator) animator = GetComponentInParent<Animator>();
    CaptureRest();
}

void ProceduralPose::LateUpdate() {
    if (!posing_) return;
    if (Animator* a = animator.get()) ApplyPose(*a);
}
