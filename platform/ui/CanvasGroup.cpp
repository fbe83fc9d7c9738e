#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

void CanvasGroup::alpha(float a) { alpha_ = Mathf::Clamp01(a); }

CanvasGroup::State CanvasGroup::StateAt(const Transform* t) {
    State s;
    if (live_ == 0) return s;
    for (; t; t = t->parent()) {
        // Asked for every selectable each frame: most objects hold no group, and finding
        // that out needs no list.
        if (!t->gameObject()->GetComponent<CanvasGroup>()) continue;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha_;
            s.interactable = s.interactable && g->interactable_;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
            if (g->ignoreParentGroups_) return s;
        }
    }
    return s;
}
