// "Play0": a country road on a clear midday, green verges, trees and hedges.
#include "scenes/run/MapLooks.h"

MapLook Play0Look() {
    MapLook l;
    l.scene = "Play0";
    l.sky = Color(0.62f, 0.76f, 0.90f);
    l.fogStart = 70.0f;
    l.fogEnd = 175.0f;
    l.ambient = Color(0.42f, 0.45f, 0.50f);
    l.sunEuler = Vector3(55, -30, 0);
    l.sunColor = Color(1.0f, 0.97f, 0.90f);
    l.sunIntensity = 1.0f;
    l.asphalt = Color(0.34f, 0.34f, 0.36f);
    l.lines = Color(0.96f, 0.96f, 0.93f);
    l.verge = Color(0.33f, 0.55f, 0.25f);
    l.barrier = Color(0.74f, 0.76f, 0.78f);
    l.roadside = Roadside::Meadow;
    l.propA = Color(0.20f, 0.45f, 0.18f);
    l.propB = Color(0.40f, 0.28f, 0.16f);
    l.trafficLights = false;   // broad daylight: no lamps needed
    return l;
}
