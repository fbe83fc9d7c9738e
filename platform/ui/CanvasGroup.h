#pragma once
// Fades, disables or lets clicks through everything below it (screens fade panels with it).
#include "platform/core/Component.h"

class Transform;

class CanvasGroup : public Component {
public:
    CanvasGroup() { ++live_; }
    ~CanvasGroup() override { --live_; }
    float alpha() const { return alpha_; }
    void alpha(float a);
    bool interactable() const { return interactable_; }
    void interactable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Stops the groups above from having a say.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void ignoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on `t` and its parents.
    static State StateAt(const Transform* t);

private:
    // Groups in existence: with none, StateAt needs no walk up the tree (every widget
    // asks each frame, and most screens hold no group at all).
    static inline int live_ = 0;
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};
