/*
 * Holds one set of vehicle materials for the whole program and hangs a baked model's unpainted
 * parts under a transform with them. The set is a local static, built whole the first time an
 * accessor asks for it. The accessors hand out shared pointers to the same objects, so a colour
 * changed on a returned material changes for every vehicle drawn with it.
 */
#include "scenes/cars/VehicleLooks.h"

#include <array>
#include <utility>

#include "platform/render/Graphics.h"
#include "scenes/cars/ModelParts.h"

namespace {
// The emission colour adds to the lit result, so these surfaces keep some brightness in shade.
std::shared_ptr<Material> Lit(Color c, Color glow, const char* name) {
    auto m = Material::Create(c, name);
    m->SetColor("_EmissionColor", glow);
    return m;
}

struct Looks {
    // One slot per Look, indexed by the enum's value. Slots the constructor leaves alone, such as
    // Paint and Roof, stay null.
    std::array<std::shared_ptr<Material>, static_cast<size_t>(Look::Count)> of{};
    std::shared_ptr<Material> skin = Material::Create(Color(0.86f, 0.64f, 0.5f), "DriverSkin");
    std::shared_ptr<Material> sleeve = Material::Create(Color(0.13f, 0.15f, 0.22f), "DriverSleeve");
    std::shared_ptr<Material> helmet = Material::Create(Color(0.92f, 0.92f, 0.94f), "RiderHelmet");
    std::shared_ptr<Material> leather = Lit(Color(0.3f, 0.28f, 0.27f), Color(0.06f, 0.06f, 0.06f), "WheelLeather");
    std::shared_ptr<Material> dial = Lit(Color(0.2f, 0.22f, 0.25f), Color(0.16f, 0.2f, 0.26f), "CarDial");
    Looks() {
        // Glass is opaque from outside: from the driver's seat its faces point away and are
        // not drawn, so the view out stays clear.
        of[static_cast<size_t>(Look::Glass)] = Lit(Color(0.1f, 0.13f, 0.18f), Color(0.05f, 0.07f, 0.1f), "CarGlass");
        of[static_cast<size_t>(Look::Trim)] = Material::Create(Color(0.07f, 0.07f, 0.08f), "CarTrim");
        of[static_cast<size_t>(Look::Chrome)] = Lit(Color(0.78f, 0.8f, 0.84f), Color(0.12f, 0.12f, 0.13f), "CarChrome");
        of[static_cast<size_t>(Look::Interior)] = Material::Create(Color(0.16f, 0.16f, 0.17f), "CarInterior");
        of[static_cast<size_t>(Look::HeadLens)] = Lit(Color(0.9f, 0.92f, 0.95f), Color(0.35f, 0.35f, 0.33f), "CarHeadLens");
        of[static_cast<size_t>(Look::TailLens)] = Lit(Color(0.55f, 0.04f, 0.04f), Color(0.3f, 0.02f, 0.02f), "CarTailLens");
        of[static_cast<size_t>(Look::Tyre)] = Material::Create(Color(0.06f, 0.06f, 0.065f), "CarTyre");
    }
};

const Looks& Get() {
    static const Looks looks;
    return looks;
}
}  // namespace

namespace VehicleLooks {
void DressTrim(Transform* parent, const BodyMeshes& meshes, bool interior) {
    // Paint and Roof are left out, as Of has no material for them.
    static const std::pair<Look, const char*> kParts[] = {
        {Look::Glass, "Windows"},       {Look::Trim, "Trim"},           {Look::Chrome, "Brightwork"}, {Look::Interior, "Interior"},
        {Look::HeadLens, "HeadLenses"}, {Look::TailLens, "TailLenses"}, {Look::Tyre, "Rubber"}};
    if (!Graphics::drawn()) return;
    // A look with a null mesh gets no child, and the lining is skipped unless `interior` is set.
    for (auto [look, name] : kParts)
        if (meshes[look] && (interior || look != Look::Interior)) ModelParts::Shape(name, parent, meshes[look], Of(look), Vector3::zero());
}

std::shared_ptr<Material> Of(Look look) { return Get().of[static_cast<size_t>(look)]; }
std::shared_ptr<Material> Skin() { return Get().skin; }
std::shared_ptr<Material> Sleeve() { return Get().sleeve; }
std::shared_ptr<Material> Helmet() { return Get().helmet; }
std::shared_ptr<Material> Dial() { return Get().dial; }
std::shared_ptr<Material> Leather() { return Get().leather; }
}  // namespace VehicleLooks
