// "Play1": a desert highway at dusk, low orange sun, rocks and cacti in the sand.
#include "scenes/run/MapLooks.h"

MapLook Play1Look() {
    MapLook l;
    l.scene = "Play1";
    l.sky = Color(0.93f, 0.62f, 0.42f);
    l.fogStart = 60.0f;
    l.fogEnd = 170.0f;
    l.ambient = Color(0.45f, 0.33f, 0.30f);
    l.sunEuler = Vector3(12, 60, 0);
    l.sunColor = Color(1.0f, 0.66f, 0.38f);
    l.sunIntensity = 0.85f;
    l.asphalt = Color(0.30f, 0.28f, 0.27f);
    l.lines = Color(0.98f, 0.85f, 0.35f);
    l.verge = Color(0.82f, 0.66f, 0.44f);
    l.barrier = Color(0.66f, 0.55f, 0.45f);
    l.roadside = Roadside::Desert;
    l.propA = Color(0.58f, 0.40f, 0.28f);
    l.propB = Color(0.30f, 0.50f, 0.24f);
    l.trafficLights = true;
    // Traffic, desert dusk: sun-bleached paint and dusty haulage.
    l.trafficPaint = {Color(0.78f, 0.70f, 0.55f), Color(0.55f, 0.42f, 0.32f), Color(0.80f, 0.30f, 0.12f),
                      Color(0.20f, 0.45f, 0.55f), Color(0.70f, 0.62f, 0.50f), Color(0.85f, 0.80f, 0.70f)};
    return l;
}
