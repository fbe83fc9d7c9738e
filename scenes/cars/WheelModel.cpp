/*
 * Bakes wheel meshes once per radius, width and track, and hangs them under a wheel or axle with
 * the shared vehicle materials. Dress and DressAxle return before asking Meshes when nothing is
 * drawn, so such a run bakes nothing through them.
 */
#include "scenes/cars/WheelModel.h"

#include <array>
#include <map>
#include <vector>
#include <utility>

#include "platform/render/Graphics.h"
#include "scenes/cars/ModelKit.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/VehicleLooks.h"

namespace WheelModel {
const WheelMeshes& Meshes(float radius, float width, float track) {
    static std::map<std::array<float, 3>, WheelMeshes> baked;
    // The key compares floats exactly, so nearly equal sizes are baked apart. Map entries do not
    // move on insertion, so references returned earlier stay valid.
    auto [it, fresh] = baked.try_emplace({radius, width, track});
    if (fresh) {
        ModelKit kit;
        for (float x : track > 0 ? std::vector<float>{-track, track} : std::vector<float>{0}) {
            kit.Cylinder(Look::Tyre, radius, width, 18, {x, 0, 0}, {0, 0, 90});
            // The rim: a hub and five spokes on both faces, enough to see the wheel turn.
            const float face = width * 0.5f + 0.006f;
            for (float side : {-1.0f, 1.0f}) {
                // With a 0.2 m wide tyre `face` is 0.106, so the 0.012 m thick hub spans 0.100 to
                // 0.112 and sits on the sidewall.
                kit.Cylinder(Look::Chrome, radius * 0.22f, 0.012f, 8, {x + side * face, 0, 0}, {0, 0, 90});
                for (int k = 0; k < 5; ++k)
                    kit.Box(Look::Chrome, {0.012f, radius * 0.62f, 0.05f}, {x + side * face, 0, 0}, {static_cast<float>(k) * 72.0f, 0, 0});
            }
        }
        it->second.tyre = kit.Bake(Look::Tyre);
        it->second.spokes = kit.Bake(Look::Chrome);
    }
    return it->second;
}

void DressAxle(Transform* axle, float radius, float width, float track, bool spokes) {
    if (!Graphics::drawn()) return;
    const WheelMeshes& m = Meshes(radius, width, track);
    ModelParts::Shape("Tyres", axle, m.tyre, VehicleLooks::Of(Look::Tyre), Vector3::zero());
    if (spokes) ModelParts::Shape("Spokes", axle, m.spokes, VehicleLooks::Of(Look::Chrome), Vector3::zero());
}

void Dress(Transform* wheel, float radius, float width) {
    if (!Graphics::drawn()) return;
    const WheelMeshes& m = Meshes(radius, width);
    // The spokes hang under the tyre, so turning the tyre's node turns them too.
    Transform* tyre = ModelParts::Shape("Tyre", wheel, m.tyre, VehicleLooks::Of(Look::Tyre), Vector3::zero())->transform();
    ModelParts::Shape("Spokes", tyre, m.spokes, VehicleLooks::Of(Look::Chrome), Vector3::zero());
}
}  // namespace WheelModel
