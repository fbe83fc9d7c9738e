#include "scenes/cars/WheelModel.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/render/Graphics.h"
#include "scenes/cars/ModelKit.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/VehicleLooks.h"

namespace WheelModel {
const WheelMeshes& Meshes(float radius, float width) {
    static std::map<std::pair<float, float>, WheelMeshes> baked;
    auto [it, fresh] = baked.try_emplace({radius, width});
    if (fresh) {
        ModelKit kit;
        kit.Cylinder(Look::Tyre, radius, width, 20, Vector3::zero(), {0, 0, 90});
        // The rim: a ring of bright metal and five spokes on both faces.
        const float face = width * 0.5f + 0.006f;
        for (float side : {-1.0f, 1.0f}) {
            kit.Cylinder(Look::Chrome, radius * 0.22f, 0.012f, 10, {side * face, 0, 0}, {0, 0, 90});
            for (int k = 0; k < 5; ++k)
                kit.Box(Look::Chrome, {0.012f, radius * 0.62f, 0.045f}, {side * face, 0, 0}, {static_cast<float>(k) * 72.0f, 0, 0});
            const float ring = radius * 0.66f;
            for (int k = 0; k < 12; ++k) {
                const float a = static_cast<float>(k) * 30.0f;
                const float rad = a * 0.017453293f;
                kit.Box(Look::Chrome, {0.014f, radius * 0.08f, ring * 0.56f},
                        {side * face, ring * std::cos(rad), ring * std::sin(rad)}, {a, 0, 0});
            }
        }
        it->second.tyre = kit.Bake(Look::Tyre);
        it->second.spokes = kit.Bake(Look::Chrome);
    }
    return it->second;
}

void Dress(Transform* wheel, float radius, float width) {
    if (!Graphics::drawn()) return;
    const WheelMeshes& m = Meshes(radius, width);
    Transform* tyre = ModelParts::Shape("Tyre", wheel, m.tyre, VehicleLooks::Of(Look::Tyre), Vector3::zero())->transform();
    ModelParts::Shape("Spokes", tyre, m.spokes, VehicleLooks::Of(Look::Chrome), Vector3::zero());
}
}  // namespace WheelModel
