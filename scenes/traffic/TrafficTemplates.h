#pragma once
// The traffic car templates handed to the run's pool: two of each kind (normal, sport,
// long), built from boxes and cylinders. Each has its own shared body paint, a rigid body,
// a box collider, the "AI" tag and the traffic layer, a ray point at the front, brake
// lights, turn signals and two wheel axles for CarAI to spin.
#include <vector>

#include "platform/core/Template.h"

class TrafficTemplates {
public:
    // The layer traffic cars are on, so the sport cars' rays and the player's checks can
    // tell them from the rest of the scene. 10 because the police's lane rays look for
    // traffic there.
    static constexpr int kLayer = 10;
    static constexpr const char* kLayerName = "Traffic";

    // What a traffic car's rays see: other traffic and the Default layer (the player car),
    // but never triggers (rays skip those anyway, the police car among them).
    static int DefaultObstacleLayers() { return (1 << 0) | (1 << kLayer); }

    // Names the traffic layer; Build does it too.
    static void NameLayer();
    // Six templates, in the order normal, normal, sport, sport, long, long.
    static std::vector<Template> Build(int obstacleLayers = DefaultObstacleLayers());
};
