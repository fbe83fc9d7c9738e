#pragma once
// Poses child transforms from an Animator's eased parameters every LateUpdate, so a
// figure follows the game without keyframed clips. Subclasses name their parameters and
// bones in fields; bones left empty are looked up by name below this object at Start,
// and the pose they have then is their rest pose.
#include <string>

#include "platform/core/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class ProceduralPose : public Behaviour {
public:
    // Found on this object or above it when left empty.
    Ref<Animator> animator;

    void Start() override;
    void LateUpdate() override;

    // A pose is only there to be seen: a run that draws nothing turns posing off (on by
    // default). The game never reads the posed bones back.
    static void posing(bool on) { posing_ = on; }
    static bool posing() { return posing_; }

protected:
    virtual void CaptureRest() = 0;
    virtual void ApplyPose(const Animator& a) = 0;
    // The bone in `slot`, else the first descendant called `name` (stored in the slot).
    Transform* Resolve(Ref<Transform>& slot, const std::string& name) const;

private:
    static inline bool posing_ = true;
};
