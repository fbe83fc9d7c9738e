// "Play2": a city ring road by night, tower blocks and street lamps, a dark blue haze.
#include "scenes/run/MapLooks.h"

MapLook Play2Look() {
    MapLook l;
    l.scene = "Play2";
    l.sky = Color(0.06f, 0.08f, 0.16f);
    l.fogStart = 40.0f;
    l.fogEnd = 160.0f;
    l.ambient = Color(0.22f, 0.24f, 0.34f);
    l.sunEuler = Vector3(40, 150, 0);   // the moon
    l.sunColor = Color(0.55f, 0.62f, 0.85f);
    l.sunIntensity = 0.45f;
    l.asphalt = Color(0.17f, 0.17f, 0.19f);
    l.lines = Color(0.92f, 0.92f, 0.88f);
    l.verge = Color(0.26f, 0.26f, 0.28f);
    l.barrier = Color(0.55f, 0.56f, 0.60f);
    l.roadside = Roadside::City;
    l.propA = Color(0.28f, 0.30f, 0.38f);
    l.propB = Color(0.95f, 0.80f, 0.45f);
    l.trafficLights = true;
    l.police = true;
    // Traffic, city night: taxis and dark saloons, a city bus.
    l.trafficPaint = {Color(0.96f, 0.78f, 0.10f), Color(0.12f, 0.12f, 0.14f), Color(0.75f, 0.75f, 0.80f),
                      Color(0.55f, 0.10f, 0.60f), Color(0.30f, 0.32f, 0.36f), Color(0.85f, 0.15f, 0.15f)};
    return l;
}
