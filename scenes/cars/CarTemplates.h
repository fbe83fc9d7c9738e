#pragma once
// The player's vehicles: one template per car id, registered under "Cars/Car" + id, built
// from procedural meshes. A car and a motorbike share the rig the run drives (camera
// mounts, camera container with the lens, mirror camera, skid emitters, lights, needles,
// fly-in path points) and differ in body, wheels and who sits on them: cockpit hands in
// a car, a rider on a bike.
#include <cstdint>
#include <memory>

#include "platform/core/Template.h"
#include "platform/render/Material.h"

class CarTemplates {
public:
    // Registers a template for every id CarTemplateDefaults knows (again: replaces them).
    static void Register();
    // The template of car `carId`: a motorbike where CarTemplateDefaults says so.
    static Template Build(int32_t carId);
    // The body paint every copy of car `carId` shares, in the car's default colour until
    // someone repaints it: painting it paints the garage's car and the run's alike.
    static std::shared_ptr<Material> BodyMaterial(int32_t carId);
};
