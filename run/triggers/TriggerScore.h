#pragma once
// The overtake trigger that rides 1 m above the player car. A traffic car that leaves it
// has been passed, by the player overtaking it or by it coming the other way; the side it
// leaves on picks the HUD label. After a crash nothing counts, not even the hit car being
// taken away.
#include "platform/core/Behaviour.h"

class TriggerScore : public Behaviour {
public:
    void OnTriggerExit(Collider* other) override;
};
