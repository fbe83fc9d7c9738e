/*
 * Supplies the measurements that car bodies are lofted from: one set for each player car, plus
 * four for traffic and one for the patrol car. Small builder functions return a CarShape by value,
 * starting from the struct's defaults or from another builder's result and overwriting what
 * differs. The player's shapes sit in one array indexed by car id, which Player reads; the other
 * five adjust a builder's copy. Everything handed out lives in function-local statics filled on
 * first use, so addresses hold for the life of the process, as CarBody::Meshes expects.
 */
#include "scenes/cars/CarShapes.h"

#include <array>
#include <cstddef>

namespace {
// Level design. Every cabin keeps the driver's eye (1.24 m up, 0.1 m behind the middle)
// under its roof and the windscreen well ahead of it; the silhouettes differ in length,
// ride height, bonnet, roofline and tail.
CarShape Starter() {   // 0: a three-door hatchback
    CarShape s;
    s.length = 3.95f; s.halfWidth = 0.86f; s.frontAxle = 1.26f; s.rearAxle = -1.22f; s.wheelRadius = 0.31f;
    s.sill = 0.27f; s.noseY = 0.6f; s.bonnetY = 0.86f; s.beltY = 0.96f; s.deckY = 0.98f; s.tailY = 0.92f;
    // The rear glass ends at z -1.84 and the tail is at -3.95 / 2 = -1.975, leaving a ledge of
    // only 13.5 cm: a hatch, not a boot. HotHatch and Hatchback start from these numbers, so a
    // change here reaches whatever they don't set themselves.
    s.cowlZ = 0.88f; s.roofFrontZ = 0.22f; s.roofRearZ = -1.3f; s.glassEndZ = -1.84f; s.glassEndY = 1.12f;
    s.roofY = 1.47f; s.tumble = 0.15f; s.bPillar = false;
    return s;
}
CarShape CompactSuv() {   // 1: a compact crossover, tall with roof rails
    CarShape s;
    s.length = 4.15f; s.halfWidth = 0.9f; s.frontAxle = 1.32f; s.rearAxle = -1.3f; s.wheelRadius = 0.37f; s.tyreWidth = 0.26f;
    // Cockpit::Build puts the dashboard top at beltY + 0.06, clamped to 0.98..1.04. This belt
    // would give 1.16, so the clamp holds it at 1.04, below the eye at 1.24.
    s.sill = 0.42f; s.noseY = 0.8f; s.bonnetY = 1.02f; s.beltY = 1.1f; s.deckY = 1.12f; s.tailY = 1.06f;
    s.cowlZ = 0.86f; s.roofFrontZ = 0.22f; s.roofRearZ = -1.6f; s.glassEndZ = -1.92f; s.glassEndY = 1.3f;
    s.roofY = 1.7f; s.tumble = 0.12f; s.roofRails = true; s.grilleStyle = 1;
    return s;
}
CarShape Saloon() {   // 2: a four-door saloon with a boot
    CarShape s;
    s.length = 4.4f; s.halfWidth = 0.89f; s.frontAxle = 1.4f; s.rearAxle = -1.34f; s.wheelRadius = 0.33f;
    s.sill = 0.28f; s.noseY = 0.62f; s.bonnetY = 0.86f; s.beltY = 0.96f; s.deckY = 0.94f; s.tailY = 0.88f;
    s.cowlZ = 0.9f; s.roofFrontZ = 0.22f; s.roofRearZ = -0.88f; s.glassEndZ = -1.42f; s.glassEndY = 0.96f;
    s.roofY = 1.44f; s.tumble = 0.17f;
    return s;
}
CarShape Pickup() {   // 3: a pick-up: high, short cabin, open bed
    CarShape s;
    s.length = 4.4f; s.halfWidth = 0.91f; s.frontAxle = 1.45f; s.rearAxle = -1.42f; s.wheelRadius = 0.38f; s.tyreWidth = 0.28f;
    s.sill = 0.44f; s.noseY = 0.88f; s.bonnetY = 1.06f; s.beltY = 1.1f; s.deckY = 1.1f; s.tailY = 1.08f;
    // The rear window is nearly upright, dropping from 1.68 to 1.55 over 8 cm, and ends at z -0.6.
    // With the tail at -2.2 that leaves 1.6 m behind the cabin for the bed.
    s.cowlZ = 0.98f; s.roofFrontZ = 0.38f; s.roofRearZ = -0.52f; s.glassEndZ = -0.6f; s.glassEndY = 1.55f;
    s.roofY = 1.68f; s.tumble = 0.1f; s.bPillar = false; s.bed = true; s.grilleStyle = 1;
    return s;
}
CarShape Coupe() {   // 4: a two-door coupe with a boot lip
    CarShape s;
    s.length = 4.3f; s.halfWidth = 0.9f; s.frontAxle = 1.38f; s.rearAxle = -1.3f; s.wheelRadius = 0.34f;
    s.sill = 0.25f; s.noseY = 0.55f; s.bonnetY = 0.8f; s.beltY = 0.91f; s.deckY = 0.9f; s.tailY = 0.86f;
    s.cowlZ = 1.04f; s.roofFrontZ = 0.22f; s.roofRearZ = -0.7f; s.glassEndZ = -1.55f; s.glassEndY = 0.92f;
    s.roofY = 1.38f; s.tumble = 0.2f; s.bPillar = false; s.lip = true; s.twinPipes = true;
    return s;
}
CarShape HotHatch() {   // 6: a hot hatch: low, wide, skirts
    // Of the measurements, roofFrontZ, glassEndY and tumble stay as Starter sets them and
    // tyreWidth stays at the struct's 0.24.
    CarShape s = Starter();
    s.length = 4.05f; s.halfWidth = 0.9f; s.frontAxle = 1.3f; s.rearAxle = -1.26f; s.wheelRadius = 0.33f;
    s.sill = 0.23f; s.noseY = 0.56f; s.bonnetY = 0.82f; s.beltY = 0.93f; s.deckY = 0.98f; s.tailY = 0.9f;
    s.roofY = 1.42f; s.glassEndZ = -1.9f; s.roofRearZ = -1.32f; s.bPillar = true; s.cowlZ = 0.95f;
    s.sideSkirts = true; s.twinPipes = true; s.lip = true; s.grilleStyle = 2;
    return s;
}
CarShape Muscle() {   // 7: a muscle car: long bonnet with a scoop, short deck
    CarShape s;
    s.length = 4.45f; s.halfWidth = 0.93f; s.frontAxle = 1.48f; s.rearAxle = -1.3f; s.wheelRadius = 0.35f; s.tyreWidth = 0.3f;
    s.sill = 0.26f; s.noseY = 0.74f; s.bonnetY = 0.9f; s.beltY = 0.95f; s.deckY = 0.96f; s.tailY = 0.93f;
    s.cowlZ = 0.97f; s.roofFrontZ = 0.22f; s.roofRearZ = -0.72f; s.glassEndZ = -1.4f; s.glassEndY = 0.96f;
    s.roofY = 1.38f; s.tumble = 0.18f; s.bPillar = false; s.scoop = true; s.twinPipes = true; s.lip = true; s.grilleStyle = 2;
    return s;
}
CarShape GrandTourer() {   // 8: a grand tourer: long, low, fastback
    CarShape s;
    s.length = 4.52f; s.halfWidth = 0.92f; s.frontAxle = 1.5f; s.rearAxle = -1.36f; s.wheelRadius = 0.35f;
    s.sill = 0.24f; s.noseY = 0.56f; s.bonnetY = 0.8f; s.beltY = 0.9f; s.deckY = 0.88f; s.tailY = 0.84f;
    // The fastback line comes from the long rear glass: 1.15 m from roof to body, falling only
    // from 1.34 to 0.9.
    s.cowlZ = 1.13f; s.roofFrontZ = 0.22f; s.roofRearZ = -0.6f; s.glassEndZ = -1.75f; s.glassEndY = 0.9f;
    s.roofY = 1.34f; s.tumble = 0.2f; s.bPillar = false; s.twinPipes = true;
    return s;
}
CarShape SportsCar() {   // 10: a mid-engined sports car with a wing
    CarShape s;
    s.length = 4.3f; s.halfWidth = 0.94f; s.frontAxle = 1.36f; s.rearAxle = -1.3f; s.wheelRadius = 0.34f; s.tyreWidth = 0.3f;
    s.sill = 0.2f; s.noseY = 0.5f; s.bonnetY = 0.8f; s.beltY = 0.86f; s.deckY = 0.9f; s.tailY = 0.88f;
    s.cowlZ = 1.18f; s.roofFrontZ = 0.22f; s.roofRearZ = -0.62f; s.glassEndZ = -1.5f; s.glassEndY = 0.9f;
    s.roofY = 1.35f; s.tumble = 0.24f; s.bPillar = false; s.wing = true; s.sideSkirts = true; s.twinPipes = true;
    return s;
}
CarShape Hypercar() {   // 11: a hypercar: lowest, widest, cab forward, wing
    CarShape s;
    s.length = 4.4f; s.halfWidth = 0.96f; s.frontAxle = 1.42f; s.rearAxle = -1.36f; s.wheelRadius = 0.35f; s.tyreWidth = 0.32f;
    s.sill = 0.17f; s.noseY = 0.46f; s.bonnetY = 0.78f; s.beltY = 0.82f; s.deckY = 0.86f; s.tailY = 0.86f;
    s.cowlZ = 1.31f; s.roofFrontZ = 0.22f; s.roofRearZ = -0.55f; s.glassEndZ = -1.75f; s.glassEndY = 0.86f;
    // This roof is the lowest of the player's cars and clears the eye at 1.24 by 9 cm, so it is
    // the first to suffer if the eye is raised.
    s.roofY = 1.33f; s.tumble = 0.26f; s.bPillar = false; s.wing = true; s.sideSkirts = true; s.twinPipes = true;
    s.grilleStyle = 2;
    return s;
}

// The position in the array is the car id, so the order must not change. Slots 5 and 9 hold
// default shapes only to keep the later ids in place; Player filters them out.
const std::array<CarShape, 12>& PlayerShapes() {
    static const std::array<CarShape, 12> shapes = {Starter(),  CompactSuv(), Saloon(),      Pickup(),
                                                    Coupe(),    CarShape{},   HotHatch(),    Muscle(),
                                                    GrandTourer(), CarShape{}, SportsCar(),  Hypercar()};
    return shapes;
}
}  // namespace

namespace CarShapes {
const CarShape* Player(int32_t carId) {
    // The range is checked before the cast to size_t, which would turn -1 into a huge index. Ids 5
    // and 9 are in range but have no car body, so they give null rather than the default shape; a
    // new car in either slot needs its test removed here.
    if (carId < 0 || carId >= static_cast<int32_t>(PlayerShapes().size()) || carId == 5 || carId == 9) return nullptr;
    return &PlayerShapes()[static_cast<size_t>(carId)];
}

const CarShape& Hatchback() {
    static const CarShape s = [] {
        CarShape c = Starter();
        c.length = 3.98f; c.halfWidth = 0.84f; c.frontAxle = 1.28f; c.rearAxle = -1.24f; c.wheelRadius = 0.32f;
        c.roofY = 1.46f; c.bPillar = true;
        return c;
    }();
    return s;
}
const CarShape& Estate() {
    static const CarShape s = [] {
        CarShape c = Saloon();
        c.length = 4.58f; c.halfWidth = 0.89f; c.frontAxle = 1.46f; c.rearAxle = -1.42f; c.wheelRadius = 0.34f;
        // Roof and glass are drawn out almost to the tail: the glass ends at z -2.18 and the tail
        // is at -2.29. The raised deck and tail go with the longer roof.
        c.roofY = 1.52f; c.roofRearZ = -1.92f; c.glassEndZ = -2.18f; c.glassEndY = 1.22f; c.deckY = 1.0f; c.tailY = 0.96f;
        c.roofRails = true;
        return c;
    }();
    return s;
}
const CarShape& Coupe() {
    static const CarShape s = [] {
        // The leading :: picks the builder in the unnamed namespace. A plain Coupe() would find
        // this function itself and re-enter the initialisation of its own static.
        CarShape c = ::Coupe();
        c.length = 4.38f; c.halfWidth = 0.93f; c.sill = 0.22f; c.roofY = 1.26f; c.beltY = 0.86f; c.bonnetY = 0.76f;
        c.deckY = 0.86f; c.tailY = 0.82f; c.noseY = 0.5f; c.glassEndZ = -1.65f; c.glassEndY = 0.86f; c.lip = false;
        c.wing = true;
        return c;
    }();
    return s;
}
const CarShape& Roadster() {
    static const CarShape s = [] {
        CarShape c = ::Coupe();
        c.length = 4.18f; c.halfWidth = 0.9f; c.frontAxle = 1.32f; c.rearAxle = -1.28f; c.sill = 0.22f;
        c.noseY = 0.5f; c.bonnetY = 0.76f; c.beltY = 0.84f; c.deckY = 0.86f; c.tailY = 0.84f;
        c.cowlZ = 0.6f; c.roofFrontZ = 0.22f; c.roofRearZ = -0.4f; c.glassEndZ = -0.75f; c.glassEndY = 0.84f;
        // The 1.12 m height is below the player's eye at 1.24, which works because Player never
        // hands this shape out. The lip has to be cleared since the coupe builder sets it; its
        // twin pipes carry over.
        c.roofY = 1.12f; c.openTop = true; c.lip = false;
        return c;
    }();
    return s;
}
const CarShape& Patrol() {
    static const CarShape s = [] {
        // Only glassEndY, tumble and tyreWidth among the measurements still come from the saloon,
        // along with its extras.
        CarShape c = Saloon();
        c.length = 4.75f; c.halfWidth = 0.92f; c.frontAxle = 1.52f; c.rearAxle = -1.46f; c.wheelRadius = 0.34f;
        c.sill = 0.26f; c.noseY = 0.64f; c.bonnetY = 0.9f; c.beltY = 0.98f; c.deckY = 0.96f; c.tailY = 0.9f;
        c.cowlZ = 0.9f; c.roofFrontZ = 0.25f; c.roofRearZ = -0.95f; c.glassEndZ = -1.5f; c.roofY = 1.46f;
        return c;
    }();
    return s;
}
}  // namespace CarShapes
