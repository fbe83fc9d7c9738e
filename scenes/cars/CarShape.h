#pragma once
// The measurements a car body is lofted from, in metres in the car's frame (x right,
// y up from the road, z forward, centred between the bumpers). A hatchback, a saloon, a
// pick-up or a supercar differ only in these numbers and a few extras.
#include <cstdint>

struct CarShape {
    float length = 4.2f;        // bumper to bumper
    float halfWidth = 0.88f;    // at the doors
    float frontAxle = 1.35f;    // z of the axles
    float rearAxle = -1.35f;
    float wheelRadius = 0.33f;
    float tyreWidth = 0.24f;
    float sill = 0.28f;         // underside of the body between the wheels

    // The top line of the lower body: nose tip, bonnet at the windscreen, beltline along
    // the cabin, rear deck and the tail's top edge.
    float noseY = 0.62f, bonnetY = 0.86f, beltY = 0.95f, deckY = 0.92f, tailY = 0.86f;

    // The cabin: windscreen base, roof's front and rear edges, where the rear glass meets
    // the body (and its height there), the roof height and how much the roof narrows.
    float cowlZ = 0.75f, roofFrontZ = 0.0f, roofRearZ = -1.0f, glassEndZ = -1.6f;
    float glassEndY = 0.95f;
    float roofY = 1.42f;
    float tumble = 0.16f;
    bool bPillar = true;        // four doors: a pillar between the side windows
    bool openTop = false;       // a roadster: windscreen and roll hoops, no roof

    // Extras.
    bool bed = false;           // a pick-up's open load bed behind the cabin
    bool wing = false;          // a rear wing on stands
    bool lip = false;           // a small boot-lid spoiler
    bool scoop = false;         // a bonnet scoop
    bool roofRails = false;     // an SUV's roof rails
    bool sideSkirts = false;    // black skirts and wide arches
    bool twinPipes = false;     // two exhaust pipes (else one)
    uint8_t grilleStyle = 0;    // 0 slim slot, 1 tall, 2 wide mesh
};
