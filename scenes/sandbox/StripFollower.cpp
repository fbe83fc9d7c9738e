/*
 * Moves the strip in whole periods to the last multiple at or behind the target, changing z only.
 */
#include "scenes/sandbox/StripFollower.h"

#include <cmath>

void StripFollower::LateUpdate() {
    Transform* t = target.get();
    if (!t || period <= 0) return;
    Vector3 p = transform()->position();
    // With period 12, a target at z = 30 puts the strip at 24. Because floor rounds down, a target
    // at -5 gives -12, still behind it.
    p.z = std::floor(t->position().z / period) * period;
    transform()->position(p);
}
