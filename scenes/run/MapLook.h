#pragma once
// What tells the four maps apart: the sky and its fog, the sun, the road's colours and
// what stands beside the road, the traffic's paint. Each run scene writes its own.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

enum class Roadside {
    Meadow,   // grass, round trees and hedges
    Desert,   // sand, rocks and cacti
    City,     // pavement, tower blocks and street lamps
    Snow,     // snowfields and pines
};

struct MapLook {
    const char* scene;
    Color sky;
    float fogStart, fogEnd;   // metres from the camera
    Color ambient;
    Vector3 sunEuler;         // degrees
    Color sunColor;
    float sunIntensity;
    Color asphalt, lines, verge, barrier;
    Roadside roadside;
    Color propA, propB;       // the two materials of the roadside props
    bool trafficLights;       // traffic cars show their turn and brake lights
    // The traffic's body paint on this map, one colour per traffic template in the pool's
    // order; empty keeps the templates' own paint.
    std::vector<Color> trafficPaint;
    bool police = false;      // a police car chases the player
};
